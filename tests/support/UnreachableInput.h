#pragma once
// Input a test sends (QTest delivers it as spontaneous events, which the program itself never
// sends) must land on a control a user could reach; anything else fails the running test. A test
// that shows that an unreachable control ignores input opts out for its scope, naming why.

// Installs the application-wide check; the shared test main calls it once.
void WatchUnreachableInput();

// Forgets the presses of the previous test.
void ResetUnreachableInput();

class AllowUnreachableInput {
public:
    explicit AllowUnreachableInput(const char* why);
    ~AllowUnreachableInput();
    AllowUnreachableInput(const AllowUnreachableInput&) = delete;
    AllowUnreachableInput& operator=(const AllowUnreachableInput&) = delete;
};
