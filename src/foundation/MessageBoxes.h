#pragma once
// The message boxes every window reports through, behind one replaceable presenter so that
// tests can record and answer them.

#include <QString>
#include <functional>
#include <memory>

class QWidget;

// Information: a notice or refusal (the warning icon); Success: a report that something was done
// (the information icon).
enum class BoxKind { Information, Success, Error, Question };

inline constexpr const char* kInfoTitle = "提示信息";
inline constexpr const char* kErrorTitle = "错误信息";
inline constexpr const char* kWarningTitle = "警告";

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // Shows one box owned by `owner` (null: the application's window); returns true for Yes.
    virtual bool present(BoxKind kind, const QString& title, const QString& text, QWidget* owner) = 0;
};

// Installs a presenter and returns the previous one; null restores the default QMessageBox one.
std::shared_ptr<MessagePresenter> SetMessagePresenter(std::shared_ptr<MessagePresenter> presenter);

void ShowInfoBox(const QString& text);
// An information box titled "警告".
void ShowWarningBox(const QString& text);
// A box titled "提示信息" that reports a finished action: a backup written, a payment saved.
void ShowSuccessBox(const QString& text);
void ShowSuccessBoxOwned(QWidget* owner, const QString& text);
void ShowErrorBox(const QString& text);
bool AskYesNo(const QString& text);
void ShowInfoBoxOwned(QWidget* owner, const QString& text);
void ShowErrorBoxOwned(QWidget* owner, const QString& text);
bool AskYesNoOwned(QWidget* owner, const QString& text);

// Raises and activates the window and gives it the keyboard focus; returns the widget that had the
// focus before (null when none had).
QWidget* ForceFocus(QWidget* window);
