#pragma once

#include "meetings/MeetingExportService.h"
#include "platform/EmailService.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tessaro {

class Meeting;
class MeetingDetailViewModel;

/// The toolbar's Share menu of a ready meeting: the exports as files the user saves where they
/// choose, an e-mail with the minutes attached, and the minutes copied as text, with the two
/// settings that shape them (transcript in copied text, PDF page size). Files are written first
/// into a folder only this user can read, then copied where the user chose. Items whose writer the
/// application lacks are left out.
class MeetingExportMenu final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built with its meeting screen")

    /// The menu has at least one item to offer.
    Q_PROPERTY(bool hasItems READ hasItems NOTIFY itemsChanged)
    Q_PROPERTY(bool pdfShown READ pdfShown NOTIFY itemsChanged)
    Q_PROPERTY(bool pdfWithoutTranscriptShown READ pdfWithoutTranscriptShown NOTIFY itemsChanged)
    Q_PROPERTY(bool wordShown READ wordShown NOTIFY itemsChanged)
    Q_PROPERTY(bool markdownShown READ markdownShown NOTIFY itemsChanged)
    Q_PROPERTY(bool interviewPDFShown READ interviewPDFShown NOTIFY itemsChanged)
    Q_PROPERTY(bool interviewMarkdownShown READ interviewMarkdownShown NOTIFY itemsChanged)
    Q_PROPERTY(bool emailShown READ emailShown NOTIFY itemsChanged)
    Q_PROPERTY(bool copyShown READ copyShown NOTIFY itemsChanged)
    /// Copied text, Word and Markdown include the transcript.
    Q_PROPERTY(bool includeTranscriptInText READ includeTranscriptInText WRITE setIncludeTranscriptInText NOTIFY
                   includeTranscriptInTextChanged)
    /// An export or e-mail is being written; the menu offers nothing else meanwhile.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// The stored "pdfPageSize": "a4" or "letter".
    Q_PROPERTY(QString pageSize READ pageSize WRITE setPageSize NOTIFY pageSizeChanged)

public:
    /// Copies text where the user pastes it.
    using CopyText = std::function<void(const QString& text)>;
    /// Shows a saved file in the file manager.
    using Reveal = std::function<void(const QString& path)>;

    /// The menu of the screen's meeting over `exporter` and `mail` (either may be none).
    MeetingExportMenu(MeetingDetailViewModel& screen, MeetingExportService* exporter, EmailService* mail,
                      CopyText copyText, Reveal reveal, QObject* parent = nullptr);

    bool hasItems() const;
    bool pdfShown() const;
    bool pdfWithoutTranscriptShown() const;
    bool wordShown() const;
    bool markdownShown() const;
    bool interviewPDFShown() const;
    bool interviewMarkdownShown() const;
    bool emailShown() const;
    bool copyShown() const;

    bool busy() const { return m_busy; }
    bool includeTranscriptInText() const { return m_includeTranscriptInText; }
    void setIncludeTranscriptInText(bool include);
    QString pageSize() const;
    void setPageSize(const QString& size);

    /// Exports (`format` one of "pdf", "pdfWithoutTranscript", "word", "markdown", "interviewPDF",
    /// "interviewMarkdown") and asks where to save it (`saveRequested`); failures go to the screen's
    /// error alert. The PDF and Markdown texts follow the translation the screen shows.
    Q_INVOKABLE void exportAs(const QString& format);
    /// Copies the file the last `saveRequested` named to `target` (a local file URL), replacing a
    /// file there, and shows it in the file manager.
    Q_INVOKABLE void saveExport(const QUrl& target);
    /// Opens a new e-mail with the PDF (always with the transcript), Word and Markdown (never with
    /// it) attached; without a mail program the files are shown in the file manager instead.
    Q_INVOKABLE void sendByEmail();
    /// Copies the meeting as text, translated when the screen shows a translation.
    Q_INVOKABLE void copyAsText();

    /// The page size a new user starts with: letter in the regions that use it, else A4.
    static QString defaultPageSize(const QLocale& locale);
    /// The folder the exports are written to before the user saves them.
    QString exportFolder() const { return m_folder.path(); }

Q_SIGNALS:
    void itemsChanged();
    void busyChanged();
    void includeTranscriptInTextChanged();
    void pageSizeChanged();
    /// Ask the user where to save the export, proposing `proposedFile` (the export's name in the
    /// user's documents) and offering `nameFilter` ("PDF document (*.pdf)").
    void saveRequested(const QUrl& proposedFile, const QString& nameFilter);

private:
    using Format = MeetingExportService::Format;
    using Written = MeetingExportService::Written;

    static QCoro::Task<> runExport(QPointer<MeetingExportMenu> self, MeetingExportService& exporter,
                                   std::shared_ptr<Meeting> meeting, Format kind, bool includeTranscript, bool letter,
                                   QString folder);
    static QCoro::Task<> runEmail(QPointer<MeetingExportMenu> self, MeetingExportService& exporter,
                                  std::shared_ptr<Meeting> meeting, bool letter, QString folder);
    bool begin();
    void finish();
    void offerToSave(const QString& file, Format kind);
    void compose(const QString& pdf, QStringList attachments);
    const MeetingTranslation* shownTranslation() const;
    bool supports(MeetingExportService::Format format) const;
    bool letter() const { return pageSize() == QStringLiteral("letter"); }
    QString emailSubject() const;
    QString emailBody() const;
    QStringList recipients() const;

    MeetingDetailViewModel& m_screen;
    MeetingExportService* const m_exporter;
    EmailService* const m_mail;
    const CopyText m_copyText;
    const Reveal m_reveal;
    QTemporaryDir m_folder;
    bool m_includeTranscriptInText = false;
    bool m_busy = false;
    QString m_pendingFile;
};

} // namespace tessaro
