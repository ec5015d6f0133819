#include "meetingviews/view/MinutesMarkdownBlocks.h"
#include "platform/testing/ScreenTesting.h"

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

// Minutes with every kind of block, two chips, inline styles and a link.
const QByteArray page = R"(
import QtQuick
import Tessaro.MeetingViews

Item {
    id: page
    required property bool seekable
    property var seeks: []
    MinutesMarkdownView {
        objectName: "view"
        x: 24; y: 24
        width: page.width - 48
        seekable: page.seekable
        markdown: "# Weekly sync\n\nThe team met to plan the **launch** and the *budget*.\n\n## Decisions\n- [01:15] Ship in `May`, not ~~April~~\n- [1:02:03] Hire two designers, see [the plan](https://example.com/plan)\n* A point without a moment that is long enough to wrap onto a second line in a narrow column of text\n\n[12:34] A paragraph that starts at a moment"
        onSeek: seconds => page.seeks = page.seeks.concat([seconds])
    }
}
)";

class MeetingViewsScreenMarkdown : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        warnings = std::make_unique<testing::WarningRecorder>();
        engine.addImportPath(u"qrc:/"_s);
    }

    std::unique_ptr<testing::WarningRecorder> warnings;
    QQmlEngine engine;
    testing::ShownScreen shown;
};

TEST_P(MeetingViewsScreenMarkdown, DrawsBlocksAndSeeksFromChips)
{
    // Given minutes whose chips can seek
    const QString appearance = QString::fromLatin1(GetParam());
    shown = testing::showInAppWindow(engine, appearance, page, QUrl(u"qrc:/Tessaro/MeetingViews/tests/Markdown.qml"_s),
                                     {{u"seekable"_s, true}}, QSize(560, 420));
    ASSERT_TRUE(shown.root);

    // When drawn
    const QImage image = testing::grabWhenStill(*shown.window);
    testing::keepScreenshot(image, u"meetingviews-minutes-markdown-%1.png"_s.arg(appearance));

    // Then every block shows, with a chip for each moment
    QQuickItem* root = shown.root.get();
    EXPECT_EQ(testing::visibleNames(root, u"minutes.block.heading"_s).size(), 2);
    EXPECT_EQ(testing::visibleNames(root, u"minutes.block.bullet"_s).size(), 3);
    EXPECT_EQ(testing::visibleNames(root, u"minutes.block.paragraph"_s).size(), 2);
    const QList<QQuickItem*> chips = testing::namedItems(root, u"minutes.timestampChip"_s);
    QList<QQuickItem*> shownChips;
    for (QQuickItem* chip : chips) {
        if (chip->isVisible())
            shownChips.append(chip);
    }
    ASSERT_EQ(shownChips.size(), 3);
    EXPECT_EQ(shownChips.at(0)->property("label").toString(), u"01:15"_s);
    EXPECT_EQ(shownChips.at(1)->property("label").toString(), u"1:02:03"_s);

    // And pressing a chip seeks to its moment
    QQuickItem* chip = shownChips.at(1);
    QTest::mouseClick(shown.window.get(), Qt::LeftButton, {},
                      chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2)).toPoint());
    EXPECT_EQ(root->property("seeks").toList(), QVariantList{3723.0});
    EXPECT_EQ(testing::lowContrastReport(testing::textContrasts(image, root), 3.0).toStdString(), "");
    EXPECT_EQ(warnings->warnings().join(u"\n"_s).toStdString(), "");
}

TEST_P(MeetingViewsScreenMarkdown, ChipsWithoutSeekAreLabels)
{
    shown = testing::showInAppWindow(engine, QString::fromLatin1(GetParam()), page,
                                     QUrl(u"qrc:/Tessaro/MeetingViews/tests/Markdown.qml"_s), {{u"seekable"_s, false}},
                                     QSize(560, 420));
    ASSERT_TRUE(shown.root);
    for (QQuickItem* chip : testing::namedItems(shown.root.get(), u"minutes.timestampChip"_s)) {
        if (!chip->isVisible())
            continue;
        QTest::mouseClick(shown.window.get(), Qt::LeftButton, {},
                          chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2)).toPoint());
    }
    EXPECT_TRUE(shown.root->property("seeks").toList().isEmpty());
    EXPECT_EQ(warnings->warnings().join(u"\n"_s).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Appearance, MeetingViewsScreenMarkdown, ::testing::Values("light", "dark"),
                         [](const auto& info) { return std::string(info.param); });

TEST(MinutesMarkdownBlocksTest, Rows_FollowTheText)
{
    MinutesMarkdownBlocks blocks;
    QAbstractItemModelTester tester(&blocks);
    blocks.setMarkdown(u"# Title\n\n- [00:59.9] not a stamp\n- [01:15] **Point**"_s);
    ASSERT_EQ(blocks.rowCount(), 4);
    const auto value = [&](int row, int role) { return blocks.data(blocks.index(row), role); };
    EXPECT_EQ(value(0, MinutesMarkdownBlocks::KindRole).toString(), u"heading"_s);
    EXPECT_EQ(value(0, MinutesMarkdownBlocks::LevelRole).toInt(), 1);
    EXPECT_EQ(value(1, MinutesMarkdownBlocks::KindRole).toString(), u"spacer"_s);
    EXPECT_FALSE(value(2, MinutesMarkdownBlocks::HasTimeRole).toBool());
    EXPECT_EQ(value(2, MinutesMarkdownBlocks::PlainTextRole).toString(), u"[00:59.9] not a stamp"_s);
    EXPECT_TRUE(value(3, MinutesMarkdownBlocks::HasTimeRole).toBool());
    EXPECT_EQ(value(3, MinutesMarkdownBlocks::TimeRole).toDouble(), 75.0);
    EXPECT_EQ(value(3, MinutesMarkdownBlocks::TimeLabelRole).toString(), u"01:15"_s);
    EXPECT_EQ(value(3, MinutesMarkdownBlocks::SeekLabelRole).toString(), u"Go to 01:15"_s);
    EXPECT_EQ(value(3, MinutesMarkdownBlocks::RichTextRole).toString(),
              u"<span style=\"white-space:pre-wrap\"><b>Point</b></span>"_s);

    blocks.setMarkdown(QString());
    EXPECT_EQ(blocks.rowCount(), 0);
}

} // namespace
} // namespace tessaro
