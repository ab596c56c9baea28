#pragma once
// One user's rights on one program. Found is true only when a rights row exists; a window
// without a lookup keeps every right off.

struct TRightsRecord {
    bool Add = false;
    bool Edit = false;
    bool Delete = false;
    bool Browse = false;
    bool Print = false;
    bool Verify = false;
    bool Currency = false;  // the manage right
    bool Found = false;
};
