/*
 * Checks the resources the About window draws on: that Qt can read JPEG, that each of the ten
 * photos at PhotoResourcePath(k) is a JPEG of the size listed for it in kPhotoSizes, that the icon
 * comes at 64 and 32 pixels, and that the credits file names every photo file. The loops pair
 * kPhotoSizes[k] with the photo of the same k, so the array must follow the photo numbering.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include "about_window_fixture.h"
#include "resources/resource_paths.h"

namespace horvane {
namespace {

// The sizes the About window's layout is made for, in photo order.
const QSize kPhotoSizes[] = {{400, 267}, {400, 300}, {337, 300}, {400, 200}, {400, 296},
                             {225, 300}, {400, 300}, {400, 300}, {400, 287}, {400, 299}};

// Without Qt's JPEG plugin the photos would be empty elements in the window.
TEST(PhotoResources, JpegPluginIsAvailable) {
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("jpeg"));
}

TEST(PhotoResources, EveryPhotoDecodesAsJpegOfItsLayoutSize) {
    // The bound of 10 is the number of entries in kPhotoSizes, so the two must agree.
    for (int k = 0; k < 10; ++k) {
        const QString path = PhotoResourcePath(k);
        QImageReader reader(path);
        EXPECT_EQ(reader.format().toStdString(), "jpeg") << path.toStdString();
        // reader.size() reads the size from the file's header before any decoding, while the check
        // after read() compares the size of the decoded image.
        EXPECT_EQ(reader.size(), kPhotoSizes[k]) << path.toStdString();
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull())
            << path.toStdString() << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), kPhotoSizes[k]) << path.toStdString();
    }
}

TEST(PhotoResources, IconComesInTwoSizes) {
    EXPECT_EQ(QImage(QStringLiteral(":/horvane.png")).size(), QSize(64, 64));
    EXPECT_EQ(QImage(QStringLiteral(":/horvane-32.png")).size(), QSize(32, 32));
    EXPECT_EQ(HorvaneIcon().availableSizes().size(), 2);
}

TEST(PhotoResources, CreditsNameEveryPhotoFile) {
    QFile credits(QStringLiteral(HORVANE_RESOURCES_DIR "/CREDITS.md"));
    ASSERT_TRUE(credits.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(credits.readAll());
    for (int k = 0; k < 10; ++k) {
        // For a path ":/name.jpg" this gives "name.jpg", and the credits must then contain
        // `name.jpg` with its backticks.
        const QString file = PhotoResourcePath(k).mid(2);  // without ":/"
        EXPECT_TRUE(text.contains("`" + file + "`")) << file.toStdString();
    }
}

}  // namespace
}  // namespace horvane
