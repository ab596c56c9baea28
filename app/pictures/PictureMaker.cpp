// Makes the operating manual's pictures. Started by scripts/manual under Xvfb with a private home
// folder, so the program starts as on a new workstation and creates its database there.
#include "PictureBook.h"
#include "ProgramWiring.h"
#include "Road.h"

#include "component/export/ExportFiles.h"
#include "foundation/MessageBoxes.h"
#include "framework/ErrorReport.h"
#include "shell/ProgramEntry.h"

#include <cstdio>

namespace {

// The questions of a new workstation (create the database?) are answered Yes; every box is told.
class AnsweringBoxes : public MessagePresenter {
    bool present(BoxKind kind, const QString&, const QString& text, QWidget*) override
    {
        std::fprintf(stderr, "box: %s\n", qPrintable(QString(text).replace('\n', ' ')));
        if (kind == BoxKind::Error)
            errors << text;
        return true;
    }

public:
    QStringList errors;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <picture folder>\n", argv[0]);
        return 2;
    }
    TenemoApplication app(argc, argv);
    WireProgram();
    PictureBook book(QString::fromLocal8Bit(argv[1]));
    auto boxes = std::make_shared<AnsweringBoxes>();
    SetMessagePresenter(boxes);
    DialogAnswers answers(book);
    SetModalHandler([&answers](QDialog& dialog) { return answers(dialog); });
    // The first run ends by opening the manual, which is what is being made.
    SetFileOpener([](const QString& file) {
        std::fprintf(stderr, "opened: %s\n", qPrintable(file));
        return true;
    });
    AnswerTheFirstRun(answers);

    EntrySteps steps;
    steps.claimSingleInstance = [] { return true; };
    steps.startNewCopy = [] { return false; };
    steps.splashMilliseconds = 0;
    bool walked = false;
    steps.runMessageLoop = [&] {
        WalkTheRoad(book, answers);
        walked = true;
        return 0;
    };
    ProgramEntry(steps);
    if (!walked)
        book.Fail("the program did not reach its main window");
    for (const QString& error : boxes->errors)
        book.Fail("error message: " + error);
    std::fprintf(stderr, "picture maker: %lld pictures, %lld failures\n", static_cast<long long>(book.Taken().size()),
                 static_cast<long long>(book.Failures().size()));
    return book.Failures().isEmpty() && !book.Taken().isEmpty() ? 0 : 1;
}
