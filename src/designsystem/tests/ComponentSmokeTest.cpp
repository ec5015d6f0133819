#include "designsystem/tests/QmlTestEngine.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

struct ComponentRow {
    const char* type;
    const char* body; // properties and children inside the component
};

void PrintTo(const ComponentRow& row, std::ostream* out)
{
    *out << row.type;
}

class ComponentSmoke : public ::testing::TestWithParam<ComponentRow> {};

TEST_P(ComponentSmoke, Component_LoadsAndRenders_WithoutAnyWarning)
{
    // Given a public component of the module with typical properties
    const ComponentRow& row = GetParam();
    const QByteArray qml = QByteArray("import QtQuick\nimport Tessaro.DesignSystem\n"
                                      "Item { width: 480; height: 320\n  ")
                           + row.type + " {\n" + row.body + "\n  }\n}\n";
    testing::MessageRecorder messages;
    testing::QmlTestEngine qml_;
    // When it is created, shown and drawn offscreen
    auto object = qml_.create(qml);
    ASSERT_TRUE(object);
    auto window = qml_.show(object.get(), QSize(480, 320));
    const QImage frame = window->grabWindow();
    // Then it draws and nothing was logged
    EXPECT_FALSE(frame.isNull());
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(PublicComponents, ComponentSmoke, ::testing::Values(
    ComponentRow{"CristalAurora", "anchors.fill: parent; drifts: true; intensity: 1.4"},
    ComponentRow{"WindowAurora", "anchors.fill: parent; frozen: true"},
    ComponentRow{"MacCristalBackground", "anchors.fill: parent; Text { text: \"Pane\" }"},
    ComponentRow{"CristalGlassModifier", "width: 200; height: 60; capsule: true"},
    ComponentRow{"DSElevationModifier", "width: 200; height: 60; level: \"card\"; cornerRadius: 12"},
    ComponentRow{"DSDisplayModifier", "style: \"hero\"; text: \"Meetings\""},
    ComponentRow{"SymbolImage", "name: \"sparkles\"; size: 24"},
    ComponentRow{"CristalButtonStyle", "kind: \"record\"; text: \"Record\"; prominent: true"},
    ComponentRow{"CristalKeyCap", "keys: \"Ctrl+R\"; onTint: true"},
    ComponentRow{"CristalStatusBadge", "kind: \"pending\""},
    ComponentRow{"CristalSectionLabel", "title: \"Recent\""},
    ComponentRow{"Tag", "text: \"Decision\"; color: Theme.colors.success; systemImage: \"checkmark\""},
    ComponentRow{"DirurerUrur", "width: 300; tint: Theme.colors.accent; Text { text: \"Card\" }"},
    ComponentRow{"CristalEyebrow", "title: \"Today\"; color: Theme.colors.accent"},
    ComponentRow{"SettingsCard", "width: 400; title: \"Recording\"\n"
                                 "CristalRowToggleStyle { text: \"Detect calls in other apps\"; checked: true }\n"
                                 "CristalRowLabeledContentStyle { label: \"Language\"; Text { text: \"English\" } }"},
    ComponentRow{"CristalRowToggleStyle", "width: 300; text: \"Reduce motion\""},
    ComponentRow{"CristalRowLabeledContentStyle", "width: 300; label: \"Version\"; Text { text: \"1.0\" }"},
    ComponentRow{"CristalColumns", "width: 480; minimumWidth: 400; leadingWidth: 160\n"
                                   "leading: [Text { text: \"Left\" }]\ntrailing: [Text { text: \"Right\" }]"},
    ComponentRow{"CristalCapsuleButtonStyle", "text: \"Continue\"; fill: Theme.colors.danger; foreground: \"white\""},
    ComponentRow{"SidebarRecordButtonStyle", "width: 220; text: \"Record\""},
    ComponentRow{"ShortcutChip", "symbol: \"Ctrl+R\"; color: Theme.colors.textPrimary"},
    ComponentRow{"RerodevOvedIrav", "systemImage: \"cpu\"; size: 64; fill: Theme.colors.accent"},
    ComponentRow{"CristalVerbs", "width: 400"},
    ComponentRow{"CristalDeliverables", ""},
    ComponentRow{"CristalStepDots", "count: 4; current: 1"},
    ComponentRow{"DSButtonStyle", "variant: \"secondary\"; text: \"Not now\"; isLoading: true"},
    ComponentRow{"DSButtonStyle", "width: 300; variant: \"record\"; isRecording: true; text: \"Stop\""},
    ComponentRow{"DSStateTitle", "width: 300; title: \"Nothing yet\"; systemImage: \"tray\""},
    ComponentRow{"DSEmptyState", "anchors.fill: parent; title: \"No meetings\"; message: \"Record one.\";"
                                 " actionTitle: \"Record\"; action: function() {}"},
    ComponentRow{"DSErrorState", "anchors.fill: parent; title: \"Could not load\"; message: \"disk.full\";"
                                 " retryAction: function() {}"},
    ComponentRow{"EmptyState", "anchors.fill: parent; title: \"Empty\"; message: \"Nothing here.\""},
    ComponentRow{"LiquidSegmentedPicker", "width: 300; options: [\"Meeting\", \"Interview\"]; selection: \"Meeting\""},
    ComponentRow{"DSPopupSurface", "width: 200; height: 120"},
    ComponentRow{"DSConfirmationDialog", "title: \"Discard?\"; message: \"Deleted.\"; confirmTitle: \"Discard\";"
                                         " destructive: true; visible: true"},
    ComponentRow{"DSDialog", "title: \"Add note\"; visible: true; Text { text: \"Note\" }"},
    ComponentRow{"DSDialogButtons", "width: 300; dialog: null; confirmTitle: \"Save\"; confirmEnabled: false"},
    ComponentRow{"DSMenu", "visible: true\nDSMenuItem { text: \"Task\" }\nDSMenuSeparator {}\n"
                           "DSMenuItem { text: \"Delete\"; destructive: true }"},
    ComponentRow{"DSComboBox", "model: [\"Built-in\", \"Headset\"]"},
    ComponentRow{"DSSlider", "width: 200; from: 0; to: 2; value: 1.2; stepSize: 0.05"},
    ComponentRow{"Rectangle", "width: 20; height: 20; x: 10\nDSAnimationModifier on x { motion: \"liquidIndicator\" }"}),
    [](const auto& info) { return std::string(info.param.type) + "_" + std::to_string(info.index); });

} // namespace
} // namespace tessaro
