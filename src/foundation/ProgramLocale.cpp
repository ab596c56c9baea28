/*
 * Switches Qt's default locale and its built-in texts to Chinese and back. One static state holds
 * the translator in use and the locale to return to; installing starts by removing, so repeated
 * installs leave one translator.
 */
#include "foundation/ProgramLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <optional>

namespace {

// Qt's own texts (dialogs, buttons, the calendar) live in the qtbase catalogue.
constexpr const char* kQtCatalogue = "qtbase";

struct InstalledLocale {
    std::unique_ptr<QTranslator> translator;
    std::optional<QLocale> previous;
};

InstalledLocale& installed()
{
    static InstalledLocale state;
    return state;
}

}  // namespace

bool InstallChineseLocale(const QString& translationsFolder)
{
    // Without this, a second install would record Chinese as the previous locale and the original
    // would be lost.
    RemoveChineseLocale();
    InstalledLocale& state = installed();
    state.previous = QLocale();
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);

    const QString folder =
        translationsFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : translationsFolder;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(chinese, kQtCatalogue, "_", folder)) {
        qWarning("Qt's Chinese texts (%s_zh_CN.qm) are missing in %s", kQtCatalogue, qPrintable(folder));
        return false;
    }
    // Qt does not take ownership of the translator, so it is moved into the static state and stays
    // alive at the same address.
    QCoreApplication::installTranslator(translator.get());
    state.translator = std::move(translator);
    return true;
}

void RemoveChineseLocale()
{
    InstalledLocale& state = installed();
    if (state.translator)
        QCoreApplication::removeTranslator(state.translator.get());
    state.translator.reset();
    if (state.previous)
        QLocale::setDefault(*state.previous);
    state.previous.reset();
}
