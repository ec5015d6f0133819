#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace tessaro {

class TranscriptSegment;

/// The segment editor sheet: a plain-text draft of one transcript segment, written back on Save
/// only when it says something new. The sheet never saves the store; `onSave` does.
class SegmentEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the transcript tab")

    /// The text being edited; loaded from the segment when the editor is made.
    Q_PROPERTY(QString draft READ draft NOTIFY draftChanged)
    /// "You", "Others" or "Speaker": the segment's speaker, never a number or a name.
    Q_PROPERTY(QString speakerLabel READ speakerLabel CONSTANT)
    /// The segment's start as a clock ("01:15", "1:02:05").
    Q_PROPERTY(QString startTimeText READ startTimeText CONSTANT)

public:
    SegmentEditorModel(std::shared_ptr<TranscriptSegment> segment, std::function<void()> onSave,
                       QObject* parent = nullptr);

    QString draft() const { return m_draft; }
    QString speakerLabel() const;
    QString startTimeText() const;

    Q_INVOKABLE void setDraft(const QString& draft);
    /// Writes the trimmed draft when it is not empty and differs from the stored text, then closes.
    Q_INVOKABLE void save();
    /// Closes without writing.
    Q_INVOKABLE void cancel();

    /// The text a Save stores: the draft without white space and line breaks at its ends; none
    /// when that is empty or equal (canonically) to the stored text.
    static std::optional<QString> editedText(const QString& draft, const QString& stored);

Q_SIGNALS:
    void draftChanged();
    /// Save or Cancel is done: the presenter closes the sheet.
    void finished();

private:
    std::shared_ptr<TranscriptSegment> m_segment;
    std::function<void()> m_onSave;
    QString m_draft;
};

} // namespace tessaro
