#include "settings/ManagedSettingRows.h"

#include "platform/BackendAddress.h"

#include <QCoreApplication>
#include <QUrl>

#include <functional>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

const char* const context = "ManagedSettingRows";

QString noValue()
{
    return u"\u2014"_s;
}

QString onOff(bool on)
{
    return on ? QCoreApplication::translate(context, "On") : QCoreApplication::translate(context, "Off");
}

// The server as the teams client will use it: its host alone when it is a server URL, the text
// the administrator wrote when it is anything else.
QString serverValue(const std::optional<QString>& apiBaseURL)
{
    if (!apiBaseURL)
        return noValue();
    const auto address = BackendAddress::parse(*apiBaseURL);
    if (address && address->kind == BackendAddress::Kind::Http) {
        const QString host = address->baseUrl.host(QUrl::FullyEncoded);
        if (!host.isEmpty())
            return host;
    }
    return *apiBaseURL;
}

struct RowDefinition {
    QString id;
    const char* title;
    std::function<QString(const ManagedConfiguration&)> value;
};

const QList<RowDefinition>& rowDefinitions()
{
    // Offline mode turns updates off whatever their own key says. Cloud sync has no row: it is
    // never available on Linux, and a setting that cannot exist is hidden, not shown as off.
    static const QList<RowDefinition> definitions{
        {u"VMOfflineMode"_s, QT_TRANSLATE_NOOP("ManagedSettingRows", "Offline mode"),
         [](const ManagedConfiguration& c) { return onOff(c.offlineMode); }},
        {u"VMApiBaseURL"_s, QT_TRANSLATE_NOOP("ManagedSettingRows", "Organization server"),
         [](const ManagedConfiguration& c) { return serverValue(c.apiBaseURL); }},
        {u"VMWorkspaceDomain"_s, QT_TRANSLATE_NOOP("ManagedSettingRows", "Workspace domain"),
         [](const ManagedConfiguration& c) { return c.ssoDomain.value_or(noValue()); }},
        {u"VMForceRedaction"_s, QT_TRANSLATE_NOOP("ManagedSettingRows", "Redact sensitive data"),
         [](const ManagedConfiguration& c) { return onOff(c.forceRedaction); }},
        {u"VMForceConsent"_s, QT_TRANSLATE_NOOP("ManagedSettingRows", "Ask for consent before recording"),
         [](const ManagedConfiguration& c) { return onOff(c.forceConsent); }},
        {u"VMDisableAudioBackup"_s, QT_TRANSLATE_NOOP("ManagedSettingRows", "Audio backup"),
         [](const ManagedConfiguration& c) { return onOff(!c.disableAudioBackup); }},
        {u"VMDisableUpdates"_s, QT_TRANSLATE_NOOP("ManagedSettingRows", "Automatic updates"),
         [](const ManagedConfiguration& c) { return onOff(!c.offlineMode && !c.disableUpdates); }},
        {u"VMRequireAppLock"_s, QT_TRANSLATE_NOOP("ManagedSettingRows", "Require your password to open Velmora"),
         [](const ManagedConfiguration& c) { return onOff(c.requireAppLock); }},
    };
    return definitions;
}

} // namespace

QList<ManagedSettingRow> managedSettingRows(const ManagedConfiguration& configuration)
{
    QList<ManagedSettingRow> rows;
    for (const RowDefinition& definition : rowDefinitions()) {
        if (configuration.isManaged(definition.id))
            rows.append({definition.id, QCoreApplication::translate(context, definition.title),
                         definition.value(configuration)});
    }
    return rows;
}

} // namespace tessaro
