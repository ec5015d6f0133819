#include "settings/view/OrganizationSettingsModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using tessaro::ManagedConfiguration;
using tessaro::OrganizationSettingsModel;

Q_IMPORT_QML_PLUGIN(Tessaro_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_SettingsPlugin)

namespace {

QStringList& capturedWarnings()
{
    static QStringList warnings;
    return warnings;
}

QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void captureWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        capturedWarnings().append(message);
    previousHandler()(type, context, message);
}

// Repeater rows belong to the layout's visual tree, not to the QObject tree that findChild walks.
QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

// Loads one public view of Tessaro.Settings into an offscreen window, failing on any QML warning.
class OrganizationSettingsQmlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        capturedWarnings().clear();
        previousHandler() = qInstallMessageHandler(captureWarnings);
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        qInstallMessageHandler(previousHandler());
        EXPECT_TRUE(capturedWarnings().isEmpty()) << capturedWarnings().join(u'\n').toStdString();
    }

    QQuickItem* show(const QString& file, const QVariantMap& properties)
    {
        QQmlComponent component(&m_engine, QUrl(u"qrc:/Tessaro/Settings/qml/"_s + file));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        m_item.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
        if (!m_item)
            return nullptr;
        m_item->setParentItem(m_window.contentItem());
        m_window.resize(480, 360);
        m_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        return m_item.get();
    }

    /// A model for the section, kept until the view that shows it is gone.
    OrganizationSettingsModel& makeModel(const ManagedConfiguration& configuration)
    {
        m_model = std::make_unique<OrganizationSettingsModel>(configuration);
        return *m_model;
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<OrganizationSettingsModel> m_model;
    std::unique_ptr<QQuickItem> m_item;
};

TEST_F(OrganizationSettingsQmlTest, OrganizationSettingsSection_Loads_WithManagedRows)
{
    // Given a configuration with two managed settings
    ManagedConfiguration configuration;
    configuration.forceConsent = true;
    configuration.offlineMode = true;
    configuration.managedKeys = {u"VMForceConsent"_s, u"VMOfflineMode"_s};
    OrganizationSettingsModel& model = makeModel(configuration);

    // When the section is shown
    QQuickItem* section = show(u"OrganizationSettingsSection.qml"_s, {{u"settingsModel"_s, QVariant::fromValue(static_cast<QObject*>(&model))}});
    ASSERT_NE(section, nullptr);

    // Then each row and the label are there under their identifiers
    EXPECT_NE(findItem(section, u"settings.managed.VMForceConsent"_s), nullptr);
    EXPECT_NE(findItem(section, u"settings.managed.VMOfflineMode"_s), nullptr);
    const auto* label = findItem(section, u"settings.managedByOrganization"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
}

TEST_F(OrganizationSettingsQmlTest, OrganizationSettingsSection_Loads_WithoutManagedRows)
{
    // Given nothing managed
    OrganizationSettingsModel& model = makeModel(ManagedConfiguration{});

    // When the section is shown
    QQuickItem* section = show(u"OrganizationSettingsSection.qml"_s, {{u"settingsModel"_s, QVariant::fromValue(static_cast<QObject*>(&model))}});
    ASSERT_NE(section, nullptr);

    // Then there is no row and the label is hidden
    EXPECT_EQ(findItem(section, u"settings.managed.VMOfflineMode"_s), nullptr);
    const auto* label = findItem(section, u"settings.managedByOrganization"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isVisible());
}

TEST_F(OrganizationSettingsQmlTest, ManagedByOrganizationLabel_Loads_WithItsSentence)
{
    QQuickItem* label = show(u"ManagedByOrganizationLabel.qml"_s, {});
    ASSERT_NE(label, nullptr);

    // The sentence, with its final full stop, after the lock
    EXPECT_EQ(label->objectName(), u"settings.managedByOrganization"_s);
    const QList<QQuickItem*> parts = label->childItems();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(parts.at(0)->inherits("QQuickImage"));
    EXPECT_EQ(parts.at(1)->property("text").toString(), u"Managed by your organization."_s);
}

} // namespace
