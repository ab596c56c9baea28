#pragma once
// The first-run setup "注册窗口": registers the office and the first system user with every right,
// lets the administrator set the numbering options, and leaves the program running as that user.
// Each text box holds the GBK bytes of the column its text is stored in, and a text that does not
// fit is refused by its caption before anything is written.

#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

class TEnrolForm : public QDialog {
    Q_OBJECT
public:
    explicit TEnrolForm(QWidget* parent = nullptr);

    // Steps that other parts of the program contribute after the user is registered (the default
    // room fields, the print templates); each runs with the dialog hidden.
    static std::vector<std::function<void()>>& ExtraSetupSteps();
    // Writes the rooms' chosen field set (1 ordinary, 2 rented property) into an empty definition
    // table; installed by the rooms.
    static std::function<void(int set)>& RoomFieldSetWriter();

    // Asks which kind of property the office charges for, sets the client-name caption to match
    // and has the chosen room field set written.
    void SetupRoomFieldProfile();

public slots:
    void Button_OkClick();

private:
    QLineEdit* addField(const char* name, const char* label, int maxLength, bool upperCase, bool masked);
    bool requireFields();
    // The texts stored as typed, with the caption a refusal names and the columns they go into.
    struct TypedField {
        QLineEdit* edit;
        const char* caption;
        int bytes;
    };
    std::vector<TypedField> typedFields() const;
    // Company, user and rights in one transaction, after the check that no user exists yet; each
    // write throws ERefused with its refusal, said once the transaction has rolled back.
    bool registerOffice();
    void writeCompany();
    void writeUser(const QString& verifier);
    void writeRights();
    void becomeCurrentUser();

    QLineEdit* KXEdit1 = nullptr;  // company
    QLineEdit* KXEdit6 = nullptr;  // postcode
    QLineEdit* KXEdit7 = nullptr;  // fax
    QLineEdit* KXEdit8 = nullptr;  // phone
    QLineEdit* KXEdit9 = nullptr;  // address
    QLineEdit* KXEdit4 = nullptr;  // user id
    QLineEdit* KXEdit5 = nullptr;  // user name
    QLineEdit* KXEdit2 = nullptr;  // password
    QLineEdit* KXEdit3 = nullptr;  // confirmation
    QComboBox* KXComboBox1 = nullptr;
    QPushButton* Button_Ok = nullptr;
    QPushButton* Button_Close = nullptr;
};

// The refusal of a setup that finds users registered meanwhile.
inline constexpr const char* kAlreadyRegisteredText = "系统中已经有注册的用户,不能重新注册系统";

// Every (group, program) that the first system user gets all rights on.
const std::vector<std::pair<int, int>>& FirstUserPrograms();
