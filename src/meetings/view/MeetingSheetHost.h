#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>


namespace tessaro {

class MeetingDetailViewModel;

/// The editor sheets a meeting's screen presents over itself, one at a time (a transcript line, the
/// summary, the minutes, the context notes), each with its own model, which the host keeps while
/// the sheet is open. The host also does what the screen does when a sheet reports back: stamping
/// and saving the meeting after the context notes changed, and opening a moment that an answer of
/// the Ask sheet cites.
class MeetingSheetHost final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built with its meeting screen")

    /// The open sheet: "context", "documents", "photos", "segmentEditor", "summaryEditor", "minutesEditor"; "" while none
    /// is open.
    Q_PROPERTY(QString sheet READ sheet NOTIFY sheetChanged)
    /// The open sheet's model.
    Q_PROPERTY(QObject* sheetModel READ sheetModel NOTIFY sheetChanged)
    /// The Ask sheet can show questions about the meeting (a questions view exists).
    Q_PROPERTY(bool questionsAvailable READ questionsAvailable CONSTANT)

public:
    explicit MeetingSheetHost(MeetingDetailViewModel& screen, QObject* parent = nullptr);

    QString sheet() const { return m_sheet; }
    QObject* sheetModel() const { return m_sheetModel; }

    /// Opens `sheet` with `model` (which the host owns from now on), closing any open sheet first.
    void present(const QString& sheet, QObject* model);
    /// The sheet was closed (by itself, Escape or a click outside).
    Q_INVOKABLE void dismiss();

    /// Opens the context notes.
    Q_INVOKABLE void editContext();
    /// Opens the meeting's documents; closing it runs the regeneration the sheet asked for.
    Q_INVOKABLE void manageDocuments();
    /// Opens the meeting's photos; closing it runs the regeneration the sheet asked for.
    Q_INVOKABLE void managePhotos();
    /// Opens the minutes editor over the meeting's minutes; nothing when it has none.
    Q_INVOKABLE void editMinutes();
    /// After the context sheet changed the notes; a shown translation stays.
    void saveContext();
    /// After the minutes editor saved: a shown translation no longer matches the minutes.
    void saveMinutes();

    void setQuestionsAvailable(bool available) { m_questionsAvailable = available; }
    bool questionsAvailable() const { return m_questionsAvailable; }

    /// An answer cites a moment: of this meeting it plays there when the audio is here, the Ask
    /// sheet staying open; of another meeting it closes the Ask sheet and asks for that meeting's
    /// screen at the moment.
    Q_INVOKABLE void openCitedMoment(const QString& meetingID, double seconds);

Q_SIGNALS:
    void sheetChanged();
    /// Open the screen of another meeting, there at `seconds`.
    void citedMomentRequested(const QUuid& meetingID, double seconds);

private:
    void stampAndSave();

    MeetingDetailViewModel& m_screen;
    QString m_sheet;
    QPointer<QObject> m_sheetModel;
    bool m_questionsAvailable = false;
};

} // namespace tessaro
