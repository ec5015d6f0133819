#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

class QSettings;

namespace tessaro {

/// The "Connect AI" card of the settings: the switch that lets outside AI assistants read the
/// meetings through the MCP server, and the copy buttons that put a client's configuration for this
/// executable on the clipboard, each confirmed for a moment.
class ConnectAISectionModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ConnectAISectionModel is built by the application over its settings")

    /// The stored access choice ("mcpAccessEnabled"); off until the user turns it on.
    Q_PROPERTY(bool accessEnabled READ accessEnabled NOTIFY accessEnabledChanged)
    /// True when the executable's path is known, so that the copy rows can be shown.
    Q_PROPERTY(bool canCopy READ canCopy CONSTANT)
    /// The client whose text was copied last while its confirmation shows: "claudeDesktop",
    /// "claudeCode", or "" when none shows.
    Q_PROPERTY(QString copied READ copiedName NOTIFY copiedChanged)

public:
    /// The two clients whose configuration can be copied, in the order of the card's rows.
    enum class CopyTarget { claudeDesktop, claudeCode };

    using ClipboardWriter = std::function<void(const QString& text)>;
    using LinkOpener = std::function<bool(const QUrl& url)>;
    using Sleep = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    /// How long a copy's confirmation shows.
    static constexpr std::chrono::milliseconds confirmationTime{2000};

    /// `settings` holds the access choice; `executablePath` is the running executable's (empty when
    /// unknown); `copyText` replaces the clipboard's content with plain text; `openLink` opens a web
    /// address; `sleep` waits the confirmation's time.
    ConnectAISectionModel(QSettings& settings, QString executablePath, ClipboardWriter copyText, LinkOpener openLink,
                          Sleep sleep, QObject* parent = nullptr);
    ~ConnectAISectionModel() override;

    bool accessEnabled() const { return m_accessEnabled; }
    bool canCopy() const { return !m_executablePath.isEmpty(); }
    std::optional<CopyTarget> copied() const { return m_copied; }
    QString copiedName() const;

    /// The text copied for `target`: Claude Desktop's configuration or Claude Code's command.
    QString textFor(CopyTarget target) const;

    /// Stores the access choice at once, where running MCP servers read it.
    Q_INVOKABLE void setAccessEnabled(bool enabled);
    /// Copies Claude Desktop's configuration and shows its confirmation.
    Q_INVOKABLE void copyClaudeDesktop() { copy(CopyTarget::claudeDesktop); }
    /// Copies Claude Code's command and shows its confirmation.
    Q_INVOKABLE void copyClaudeCode() { copy(CopyTarget::claudeCode); }
    /// Opens the guide to connecting AI assistants.
    Q_INVOKABLE void openGuide();

    /// The web page of the guide.
    static QUrl guideAddress();

Q_SIGNALS:
    void accessEnabledChanged();
    void copiedChanged();

private:
    void copy(CopyTarget target);
    static QCoro::Task<> hideConfirmationLater(QPointer<ConnectAISectionModel> self, Sleep sleep, quint64 copyNumber);
    void setCopied(std::optional<CopyTarget> copied);

    QSettings& m_settings;
    const QString m_executablePath;
    const ClipboardWriter m_copyText;
    const LinkOpener m_openLink;
    const Sleep m_sleep;
    bool m_accessEnabled = false;
    std::optional<CopyTarget> m_copied;
    /// Counts the copies, so that only the wait of the latest one hides its confirmation.
    quint64 m_copyCount = 0;
};

} // namespace tessaro
