#pragma once

#include "app/AppVersion.h"
#include "app/ProductLinks.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// The About pane of the settings: what the product requires and promises, the running
/// version, the support address and the way to the release notes.
class AboutViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application with its services")

    /// The running version, "<version> (<build>)" with "—" for a missing part, shown verbatim and selectable.
    Q_PROPERTY(QString version READ version CONSTANT)
    /// The support e-mail address, shown verbatim.
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    /// Where the product runs and what it requires.
    Q_PROPERTY(QString exclusivityNotice READ exclusivityNotice CONSTANT)
    /// Where the product's AI runs.
    Q_PROPERTY(QString aiNotice READ aiNotice CONSTANT)
    /// The release notes of the running version (Markdown); empty when none are bundled.
    Q_PROPERTY(QString releaseNotes READ releaseNotes CONSTANT)

public:
    /// Shows `version`; `openUrl` hands the support address to the mail client.
    AboutViewModel(AppVersion version, UrlOpener openUrl, QObject* parent = nullptr);

    QString version() const { return m_version.displayText(); }
    QString releaseNotes() const;
    QString supportAddress() const;
    QString exclusivityNotice() const;
    QString aiNotice() const;

    /// Starts a new message to support in the mail client.
    Q_INVOKABLE void writeToSupport();
    /// Asks for the release notes of the running version.
    Q_INVOKABLE void showWhatsNew();

Q_SIGNALS:
    /// The user asked for the release notes of `version` (the release number, empty when the
    /// build did not record it); the application shows the What's New sheet.
    void whatsNewRequested(const QString& version);

private:
    const AppVersion m_version;
    const UrlOpener m_openUrl;
};

} // namespace tessaro
