#include "app/view/DiagnosticsViewModel.h"

#include "app/SystemInformation.h"
#include "app/internal/AppLogging.h"
#include "designsystem/ColorToken.h"
#include "store/PipelineErrorLog.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// The action error's amber: light, dark, high-contrast light, high-contrast dark.
constexpr HexSet actionErrorAmber{0x6B4508, 0xE8B04B, 0x6B4508, 0xF3CB7E};
}

DiagnosticsViewModel::DiagnosticsViewModel(PipelineErrorLog& log, const SystemInformation& system, QString appVersion,
                                           FileRevealer reveal, QObject* parent)
    : QObject(parent)
    , m_log(log)
    , m_reveal(std::move(reveal))
    , m_events(new DiagnosticsEventsModel(this))
    , m_appVersion(std::move(appVersion))
    , m_device(system.hardwareModel())
    , m_system(system.systemVersionText())
{
}

QColor DiagnosticsViewModel::actionErrorColor(bool dark, bool highContrast) const
{
    return actionErrorAmber.color(appearanceVariant(dark, highContrast));
}

QString DiagnosticsViewModel::footnote() const
{
    //: %1 is how many of the latest processing errors the screen shows
    return tr("The last %1 processing errors. The log doesn't include titles, transcripts or minutes.")
        .arg(shownEventCount);
}

QUrl DiagnosticsViewModel::proposedExportUrl() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(QDir(folder).filePath(u"Velmora pipeline errors.jsonl"_s));
}

void DiagnosticsViewModel::reload()
{
    std::vector<PipelineErrorEvent> events = m_log.events();
    if (events.size() > std::size_t(shownEventCount))
        events.erase(events.begin(), events.end() - shownEventCount);
    std::reverse(events.begin(), events.end());
    const bool any = !events.empty();
    m_events->setEvents(std::move(events));
    setHasEvents(any);
}

void DiagnosticsViewModel::exportTo(const QUrl& destination)
{
    if (destination.isEmpty()) {
        cancelExport();
        return;
    }
    auto copied = [&]() -> std::expected<QString, QString> {
        if (!destination.isLocalFile())
            return std::unexpected(u"destino no local: "_s + destination.toString());
        auto exported = m_log.exportFile();
        if (!exported)
            return std::unexpected(exported.error());
        const QString target = destination.toLocalFile();
        if (auto written = PipelineErrorLog::copyReplacing(exported->filePath, target); !written)
            return std::unexpected(written.error());
        return target;
    }();
    if (!copied) {
        qCWarning(lcApp).noquote() << "No se pudo exportar el registro de errores:" << copied.error();
        setActionError(tr("The log couldn't be exported."));
        return;
    }
    m_reveal(*copied);
    setActionError(QString());
}

void DiagnosticsViewModel::cancelExport()
{
    setActionError(QString());
}

void DiagnosticsViewModel::clearLog()
{
    if (auto cleared = m_log.clear(); !cleared) {
        qCWarning(lcApp).noquote() << "No se pudo borrar el registro de errores:" << cleared.error();
        setActionError(tr("The log couldn't be cleared."));
    } else {
        setActionError(QString());
    }
    reload();
}

void DiagnosticsViewModel::setHasEvents(bool value)
{
    if (m_hasEvents == value)
        return;
    m_hasEvents = value;
    Q_EMIT hasEventsChanged();
}

void DiagnosticsViewModel::setActionError(const QString& value)
{
    if (m_actionError == value)
        return;
    m_actionError = value;
    Q_EMIT actionErrorChanged();
}

} // namespace tessaro
