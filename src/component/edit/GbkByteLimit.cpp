#include "component/edit/GbkByteLimit.h"

#include "foundation/TextHelpers.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class GbkLengthValidator : public QValidator {
public:
    GbkLengthValidator(int bytes, QObject* parent) : QValidator(parent), m_bytes(bytes) {}
    State validate(QString& input, int&) const override
    {
        return GbkByteLength(input) > m_bytes ? Invalid : Acceptable;
    }

private:
    int m_bytes;
};

}  // namespace

void LimitGbkBytes(QLineEdit* edit, int bytes)
{
    const QValidator* old = edit->validator();
    edit->setValidator(new GbkLengthValidator(bytes, edit));
    if (old && old->parent() == edit)
        delete old;
}
