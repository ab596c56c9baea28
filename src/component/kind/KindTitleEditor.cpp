/*
 * Finds the session title behind a target name and runs the editor that renames it. Titles come
 * from two places: those that subsystems install at run time, and a fixed table served by one
 * shared form. Both lookups ask the installed ones first, so an installed name takes precedence
 * over the same name in the table. Success is judged by comparing the session title before and
 * after the run.
 */
#include "component/kind/KindTitleEditor.h"

#include "component/dialog/SetTitleNameForm.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionCaptions.h"

#include <QMap>

namespace {

// Ties a target's name to its session title and, by a pointer to member, to the form's field that
// receives the title.
struct TitleTarget {
    const char* name;
    QString* title;
    QString TSetTitleNameForm::* field;
};

const TitleTarget* targetNamed(const QString& name)
{
    static const TitleTarget targets[] = {
        {"DemandTitle", &GDemandTitle, &TSetTitleNameForm::DemandTitleText},
        {"TruckTitle", &GTruckTitle, &TSetTitleNameForm::TruckTitleText},
        {"SecurityTitle", &GSecurityTitle, &TSetTitleNameForm::SecurityTitleText},
        {"ParkingSpaceTitle", &GParkingSpaceTitle, &TSetTitleNameForm::ParkingSpaceTitleText},
        {"ProjectTitle", &GProjectTitle, &TSetTitleNameForm::ProjectTitleText},
        {"EdificeWord", &GEdificeWord, &TSetTitleNameForm::EdificeWordText},
    };
    for (const TitleTarget& t : targets) {
        if (name == t.name)
            return &t;
    }
    return nullptr;
}

struct InstalledTarget {
    QString* title = nullptr;
    KindTitleEditorRun run;
};

// Created at the first call, so an install during static initialisation also finds the map ready.
QMap<QString, InstalledTarget>& installedTargets()
{
    static QMap<QString, InstalledTarget> targets;
    return targets;
}

}  // namespace

// Installing the same target again replaces the earlier entry. Only the pointer is kept: the title
// must live as long as it can be asked for.
void InstallKindTitleEditor(const QString& target, QString* title, KindTitleEditorRun run)
{
    installedTargets().insert(target, {title, std::move(run)});
}

const QString* KindModuleTitle(const QString& target)
{
    if (const auto installed = installedTargets().constFind(target); installed != installedTargets().cend())
        return installed->title;
    const TitleTarget* t = targetNamed(target);
    return t ? t->title : nullptr;
}

bool RunKindTitleEditor(const QString& target, QWidget* parent)
{
    if (const auto installed = installedTargets().constFind(target); installed != installedTargets().cend()) {
        const QString before = *installed->title;
        // The order matters: the title is compared after the editor has run. A target installed
        // without an editor answers false.
        return installed->run && installed->run(parent) && *installed->title != before;
    }
    const TitleTarget* t = targetNamed(target);
    if (!t)
        return false;
    // A copy, not a reference, since the editor may change the title behind the pointer.
    const QString before = *t->title;
    TSetTitleNameForm editor(parent);
    // The editor picks the module by the field that holds a title; an empty title still names it.
    editor.*(t->field) = before.isEmpty() ? QString(" ") : before;
    ForceFocus(&editor);
    // The editor accepts also when the database refused the rename; only a changed title counts.
    return RunModal(editor) == QDialog::Accepted && *t->title != before;
}
