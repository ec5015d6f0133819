#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tessaro {

class Summary;

/// The summary editor sheet: drafts of a summary's TL;DR and of its bullets (one a line), written
/// back on Save when their normalised form differs from what is stored. Unlike the segment
/// editor it stores an empty TL;DR or an empty list. The sheet never saves the store; `onSave` does.
class SummaryEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the detail screen")

    /// The TL;DR being edited, loaded from the summary when the editor is made.
    Q_PROPERTY(QString tldrDraft READ tldrDraft NOTIFY tldrDraftChanged)
    /// The bullets being edited, one a line.
    Q_PROPERTY(QString bulletsDraft READ bulletsDraft NOTIFY bulletsDraftChanged)

public:
    SummaryEditorModel(std::shared_ptr<Summary> summary, std::function<void()> onSave, QObject* parent = nullptr);

    QString tldrDraft() const { return m_tldrDraft; }
    QString bulletsDraft() const { return m_bulletsDraft; }

    Q_INVOKABLE void setTldrDraft(const QString& draft);
    Q_INVOKABLE void setBulletsDraft(const QString& draft);
    /// Writes both normalised drafts when either differs from the stored values, then closes.
    Q_INVOKABLE void save();
    /// Closes without writing.
    Q_INVOKABLE void cancel();

    /// The bullets of a draft: its lines (split at line feeds; a carriage return and line feed
    /// pair counts as one character and splits nothing) without blanks at their ends, empty
    /// ones left out.
    static QStringList bullets(const QString& draft);
    /// The draft text of a list of bullets: one a line, no line feed after the last.
    static QString draftText(const QStringList& bullets);

Q_SIGNALS:
    void tldrDraftChanged();
    void bulletsDraftChanged();
    /// Save or Cancel is done: the presenter closes the sheet.
    void finished();

private:
    std::shared_ptr<Summary> m_summary;
    std::function<void()> m_onSave;
    QString m_tldrDraft;
    QString m_bulletsDraft;
};

} // namespace tessaro
