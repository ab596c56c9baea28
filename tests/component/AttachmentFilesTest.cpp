/*
 * Checks two attachment helpers: one tells from a file name whether it is a picture, the other
 * writes bytes to a view copy and returns its path. The returned path is compared with the private
 * temp folder, the record id and the name made from the title.
 */
#include "component/kind/AttachmentFiles.h"
#include "foundation/SystemHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(AttachmentFiles, PicturesAreKnownByTheExtensionInAnyCase)
{
    for (const char* name : {"a.bmp", "a.JPG", "b/c.JpEg", "C:\\x\\门.jpeg", "x.gif.jpg"})
        EXPECT_TRUE(IsPictureFileName(name)) << name;
    // The last extension decides, so a.jpg.gif fails, and a dot in a folder name does not count:
    // dir.jpg/a has no extension.
    for (const char* name : {"a.gif", "a.jpg.gif", "jpeg", "a.", "a.jpegx", "dir.jpg/a"})
        EXPECT_FALSE(IsPictureFileName(name)) << name;
}

TEST(AttachmentFiles, ViewCopiesStayInThePrivateFolderUnderASafeName)
{
    struct Case {
        const char* title;
        const char* name;
    };
    // Both kinds of slash cut a title to its last part, a leading dot becomes an underscore, and
    // an empty title becomes attachment.
    for (const Case& c : {Case{"报告.pdf", "报告.pdf"}, Case{"../../etc/passwd", "passwd"},
                          Case{"C:\\文档\\图.jpg", "图.jpg"}, Case{".bashrc", "_bashrc"}, Case{"", "attachment"}}) {
        const QString path = WriteAttachmentViewCopy("Y260101000001", c.title, "abc");
        ASSERT_FALSE(path.isEmpty()) << c.title;
        const QFileInfo info(path);
        EXPECT_EQ(info.fileName(), QString::fromUtf8(c.name));
        EXPECT_EQ(info.absolutePath(), QFileInfo(PrivateTempFolder() + "/Y260101000001").absoluteFilePath());
        EXPECT_EQ(info.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther), 0) << c.title;
        EXPECT_EQ(info.size(), 3);
    }
    // A record id cannot climb out of the folder either.
    EXPECT_TRUE(QFileInfo(WriteAttachmentViewCopy("../x", "a.txt", "1")).absoluteFilePath().startsWith(
        QFileInfo(PrivateTempFolder()).absoluteFilePath()));
}

}  // namespace
