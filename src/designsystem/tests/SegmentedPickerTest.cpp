#include "designsystem/tests/QmlTestEngine.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

class SegmentedPickerTest : public ::testing::Test
{
protected:
    std::unique_ptr<QObject> makePicker(const QByteArray& properties)
    {
        return m_qml.create("import QtQuick\nimport Tessaro.DesignSystem\nLiquidSegmentedPicker {\n"
                            "  options: [\"Meeting\", \"Interview\", \"Lecture\"]\n"
                            "  segmentIdentifier: function(option) { return \"home.type.\" + option }\n"
                            + properties + "\n}\n");
    }

    testing::QmlTestEngine m_qml;
};

TEST_F(SegmentedPickerTest, LiquidSegmentedPicker_Selection_PicksTheMatchingSegment)
{
    struct Row {
        const char* selection;
        int expectedIndex;
    };
    for (const Row& row : {Row{"\"Interview\"", 1}, Row{"\"Lecture\"", 2}, Row{"\"Webinar\"", -1}}) {
        SCOPED_TRACE(row.selection);
        // Given a picker whose selection is (or is not) among its options
        auto picker = makePicker(QByteArray("width: 600; selection: ") + row.selection);
        ASSERT_TRUE(picker);
        // Then that segment, or none, is selected
        EXPECT_EQ(picker->property("selectedIndex").toInt(), row.expectedIndex);
    }
}

TEST_F(SegmentedPickerTest, LiquidSegmentedPicker_Width_StacksOnlyWhenTheLabelsDoNotFitSideBySide)
{
    // Given a fitting picker
    auto picker = makePicker("width: 600; selection: \"Meeting\"");
    ASSERT_TRUE(picker);
    auto* item = qobject_cast<QQuickItem*>(picker.get());
    // Then at a wide width the segments share one row
    EXPECT_FALSE(picker->property("stacked").toBool());
    const double natural = item->implicitWidth();
    EXPECT_GT(natural, 6);
    // When it is exactly as wide as equal segments need, Then one row of equal segments
    item->setWidth(natural);
    EXPECT_FALSE(picker->property("stacked").toBool());
    EXPECT_FALSE(picker->property("unequal").toBool());
    // When narrower, Then still one row while the labels' natural widths fit, each segment keeping
    // its own width; one pixel less than those, the column
    const double sideBySide = picker->property("naturalSegments").toDouble() + 6;
    ASSERT_LT(sideBySide, natural) << "the labels differ in width";
    item->setWidth(natural - 1);
    EXPECT_TRUE(picker->property("unequal").toBool());
    EXPECT_FALSE(picker->property("stacked").toBool());
    item->setWidth(sideBySide);
    EXPECT_FALSE(picker->property("stacked").toBool());
    item->setWidth(sideBySide - 1);
    EXPECT_TRUE(picker->property("stacked").toBool());
    // And a scrolling picker never stacks
    auto scrolling = makePicker("width: 60; scrolls: true; selection: \"Meeting\"");
    ASSERT_TRUE(scrolling);
    EXPECT_FALSE(scrolling->property("stacked").toBool());
}

TEST_F(SegmentedPickerTest, LiquidSegmentedPicker_Click_ReportsTheOptionWithoutWritingSelection)
{
    // Given a picker shown in a window
    auto picker = makePicker("width: 600; selection: \"Meeting\"");
    ASSERT_TRUE(picker);
    auto window = m_qml.show(picker.get(), QSize(600, 60));
    auto* item = qobject_cast<QQuickItem*>(picker.get());
    item->setHeight(item->implicitHeight());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy activated(picker.get(), SIGNAL(activated(QVariant)));
    // When the third segment (found by its accessibility identifier) is clicked
    const QList<QQuickItem*> segments = testing::visibleItemsNamed(item, u"home.type.Lecture"_s);
    ASSERT_EQ(segments.size(), 1);
    QQuickItem* segment = segments.constFirst();
    const QPointF centre = segment->mapToScene(QPointF(segment->width() / 2, segment->height() / 2));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
    // Then the option is reported and the selection stays the screen's to change
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toString(), u"Lecture"_s);
    EXPECT_EQ(picker->property("selection").toString(), u"Meeting"_s);
}

} // namespace
} // namespace tessaro
