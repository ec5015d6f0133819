#include "designsystem/tests/QmlTestEngine.h"

#include "designsystem/view/Theme.h"
#include "platform/testing/ScreenTesting.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

class GalleryScreenshot : public ::testing::TestWithParam<const char*> {};

TEST_P(GalleryScreenshot, Gallery_Appearance_RendersAPictureForReview)
{
    // Given the gallery in one appearance, with motion reduced so that every entrance is already done
    testing::MessageRecorder messages;
    testing::QmlTestEngine qml;
    const QString appearance = QString::fromLatin1(GetParam());
    qml.theme()->settings()->setAppearance(appearance);
    qml.theme()->settings()->setReduceMotion(true);
    QQmlComponent component(&qml.engine(), QUrl(u"qrc:/tessaro/designsystem/tests/Gallery.qml"_s));
    std::unique_ptr<QObject> gallery(component.create());
    ASSERT_TRUE(gallery) << component.errorString().toStdString();
    auto window = qml.show(gallery.get(), QSize(980, 860));
    // When the headline and the cards have fully entered and the window is grabbed
    auto* root = qobject_cast<QQuickItem*>(gallery.get());
    const QList<QQuickItem*> verbsFound = testing::visibleItemsNamed(root, u"verbs"_s);
    ASSERT_EQ(verbsFound.size(), 1);
    QQuickItem* verbs = verbsFound.constFirst();
    EXPECT_TRUE(QTest::qWaitFor([&] { return verbs->property("revealed").toInt() == 3; }));
    const QList<QQuickItem*> cards = testing::visibleItemsNamed(root, u"deliverable"_s);
    ASSERT_EQ(cards.size(), 3);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(cards.begin(), cards.end(), [](QQuickItem* card) { return card->opacity() == 1.0; });
    }));
    const QImage image = window->grabWindow();
    // Then a picture with real content is written next to the build for people to look at
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(testing::distinctColours(image), 200);
    EXPECT_TRUE(QDir().mkpath(QStringLiteral(TESSARO_DS_SCREENSHOT_DIR)));
    const QString file = QStringLiteral(TESSARO_DS_SCREENSHOT_DIR) + u"/gallery-"_s + appearance + u".png"_s;
    EXPECT_TRUE(image.save(file)) << file.toStdString();
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();
    qml.theme()->settings()->setReduceMotion(false);
    qml.theme()->settings()->setAppearance(u"system"_s);
}

INSTANTIATE_TEST_SUITE_P(Appearances, GalleryScreenshot, ::testing::Values("light", "dark"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace tessaro
