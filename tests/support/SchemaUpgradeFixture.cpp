/*
 * Supplies upgrade steps for tests and puts them, or a recording progress factory, in place for a
 * scope. For each progress window the factory appends one entry to a list and returns an object
 * that writes into that entry. Recorder, factory and windows share the list through a shared_ptr,
 * so a window may outlive the recorder.
 */
#include "support/SchemaUpgradeFixture.h"

schema::UpgradeStep PassingUpgradeStep()
{
    return {1, "房间加测试列", [](QSqlDatabase& db) {
                schema::ExecUpgradeStatement(db, "ALTER TABLE KX_ROOM_TABLE ADD COLUMN UPGRADE_MARK VARCHAR(10)");
                schema::ExecUpgradeStatement(db, "UPDATE KX_ROOM_TABLE SET UPGRADE_MARK = 'v2'");
                schema::ExecUpgradeStatement(db, "CREATE TABLE UPGRADE_TEST_TABLE (TEST_ID INTEGER PRIMARY KEY)");
            }};
}

schema::UpgradeStep FailingUpgradeStep()
{
    return {2, kFailingStepTitle,
            [](QSqlDatabase& db) { schema::ExecUpgradeStatement(db, "INSERT INTO NO_SUCH_UPGRADE_TABLE VALUES (1)"); }};
}

ScopedUpgradeSteps::ScopedUpgradeSteps(const QList<schema::UpgradeStep>& steps) { schema::ReplaceUpgradeSteps(steps); }

// The steps of an enclosing scope are not remembered, so these scopes must not be nested.
ScopedUpgradeSteps::~ScopedUpgradeSteps() { schema::ReplaceUpgradeSteps(std::nullopt); }

namespace {

class RecordedProgress final : public TaskProgress {
public:
    RecordedProgress(std::shared_ptr<QList<ShownProgress>> shown, qsizetype at) : m_shown(std::move(shown)), m_at(at) {}
    void step(int done, int total) override { (*m_shown)[m_at].steps.append({done, total}); }
    void note(const QString& text) override { (*m_shown)[m_at].notes.append(text); }

private:
    std::shared_ptr<QList<ShownProgress>> m_shown;
    // An index rather than a pointer, because a later append may move the entries; as they are
    // only appended, it stays valid.
    qsizetype m_at;
};

}  // namespace

ScopedProgressRecorder::ScopedProgressRecorder()
{
    SetTaskProgressFactory([shown = m_shown](const QString& caption, bool withBar) {
        shown->append({caption, withBar, {}, {}});
        return std::make_unique<RecordedProgress>(shown, shown->size() - 1);
    });
}

ScopedProgressRecorder::~ScopedProgressRecorder() { SetTaskProgressFactory({}); }

QStringList ScopedProgressRecorder::captions() const
{
    QStringList texts;
    for (const ShownProgress& p : *m_shown)
        texts << p.caption;
    return texts;
}
