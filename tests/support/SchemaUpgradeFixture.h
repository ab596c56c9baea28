#pragma once
// Upgrade steps that exist only in the tests, and a recorder of the progress windows shown.
//
// The passing step leads from version 1 to 2: it adds UPGRADE_MARK to the rooms (filled with
// "v2") and a table UPGRADE_TEST_TABLE. The failing step leads from 2 to 3 and names a table that
// does not exist.

#include "foundation/TaskProgress.h"
#include "foundation/schema/SchemaUpgrade.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

inline constexpr const char* kFailingStepTitle = "测试用的失败步骤";

schema::UpgradeStep PassingUpgradeStep();
schema::UpgradeStep FailingUpgradeStep();

// Puts the given steps in place of the build's while it lives.
class ScopedUpgradeSteps {
public:
    explicit ScopedUpgradeSteps(const QList<schema::UpgradeStep>& steps);
    ~ScopedUpgradeSteps();
    ScopedUpgradeSteps(const ScopedUpgradeSteps&) = delete;
    ScopedUpgradeSteps& operator=(const ScopedUpgradeSteps&) = delete;
};

struct ShownProgress {
    QString caption;
    bool withBar = false;
    QList<QPair<int, int>> steps;
    QStringList notes;
};

// Records every progress window while it lives.
class ScopedProgressRecorder {
public:
    ScopedProgressRecorder();
    ~ScopedProgressRecorder();
    ScopedProgressRecorder(const ScopedProgressRecorder&) = delete;
    ScopedProgressRecorder& operator=(const ScopedProgressRecorder&) = delete;

    QStringList captions() const;
    const QList<ShownProgress>& shown() const { return *m_shown; }

private:
    std::shared_ptr<QList<ShownProgress>> m_shown = std::make_shared<QList<ShownProgress>>();
};
