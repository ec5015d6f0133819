#pragma once

#include "InputDeviceListModel.h"
#include "ReadinessListModel.h"
#include "RecordingConsentSheetModel.h"
#include "recording/RecordingConsent.h"
#include "store/MeetingEnums.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tessaro {

class AudioInputDevices;
class MicrophoneLevelMonitor;
class RecordingConsentFlow;

/// The record screen before a recording: the meeting mode, the microphone with its gain and live
/// level, whether the computer is ready to record, the consent asked before a start, and the start
/// and import actions, which it asks its owner to carry out. GUI thread only.
class RecordScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RecordScreenModel is built by C++ with its services")

    /// The kind of the next recording.
    Q_PROPERTY(Mode mode READ mode NOTIFY modeChanged)
    /// The microphones to choose from; row 0 is "System default".
    Q_PROPERTY(tessaro::InputDeviceListModel* devices READ devices CONSTANT)
    /// Row of `devices` of the stored microphone; 0 when it is the default or is not connected.
    Q_PROPERTY(int selectedDeviceIndex READ selectedDeviceIndex NOTIFY selectedDeviceIndexChanged)
    /// Gain applied to the microphone, 0.25 ... 2.0 (1.0 = unchanged); stored as "micGain".
    Q_PROPERTY(double gain READ gain NOTIFY gainChanged)
    /// The gain as a whole percentage in the user's locale ("100%").
    Q_PROPERTY(QString gainText READ gainText NOTIFY gainTextChanged)
    /// The gain differs from 100 %.
    Q_PROPERTY(bool canResetGain READ canResetGain NOTIFY canResetGainChanged)
    /// The live level meter is open; the level row shows only then.
    Q_PROPERTY(bool meterShown READ meterShown NOTIFY meterShownChanged)
    /// The meter's recent levels, oldest first, each 0 ... 1.
    Q_PROPERTY(QList<qreal> levels READ levels NOTIFY levelsChanged)
    /// The verdict on the input level: "Too quiet", "Optimal" or "Too loud".
    Q_PROPERTY(QString levelVerdict READ levelVerdict NOTIFY levelVerdictChanged)
    /// The verdict as a key for its colour: "quiet", "optimal" or "loud".
    Q_PROPERTY(QString levelTone READ levelTone NOTIFY levelToneChanged)
    /// What the chosen mode needs, one row per requirement.
    Q_PROPERTY(tessaro::ReadinessListModel* readiness READ readiness CONSTANT)
    /// Every requirement is met.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    /// Start is offered: ready, no recording runs or is being started, and no import runs.
    Q_PROPERTY(bool canStart READ canStart NOTIFY canStartChanged)
    /// The consent sheet while it asks before a start; null otherwise.
    Q_PROPERTY(tessaro::RecordingConsentSheetModel* consentSheet READ consentSheet NOTIFY consentSheetChanged)
    /// A start was asked of the owner and has not answered yet.
    Q_PROPERTY(bool isStarting READ isStarting NOTIFY isStartingChanged)
    /// Message of the last failed start; empty when there is none to show.
    Q_PROPERTY(QString startError READ startError NOTIFY startErrorChanged)
    /// An import runs.
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY isImportingChanged)
    /// Import is offered: no import and no recording runs.
    Q_PROPERTY(bool canImport READ canImport NOTIFY canImportChanged)
    /// Message of the last failed import; empty when there is none to show.
    Q_PROPERTY(QString importError READ importError NOTIFY importErrorChanged)
    /// Name filters of the file picker: the audio and video files the import reads.
    Q_PROPERTY(QStringList importNameFilters READ importNameFilters CONSTANT)
    /// Folder the file picker opens in: the folder of the last file chosen, at first the home folder.
    Q_PROPERTY(QUrl importFolder READ importFolder NOTIFY importFolderChanged)
    /// The next recording is an interview (the preference "record.interviewMode", off unless turned on).
    Q_PROPERTY(bool interviewMode READ interviewMode NOTIFY interviewModeChanged)

public:
    /// The kind of recording, as the screen's cards show it.
    enum class Mode { VideoCall, InPerson };
    Q_ENUM(Mode)

    /// Called with the outcome of an action the owner carried out: a message for the user on
    /// failure, none on success.
    using Done = std::function<void(std::optional<QString>)>;
    /// Starts a recording in the mode, with the consent the user gave (none when not asked or
    /// skipped); the owner creates the session and its screen.
    using StartRecording = std::function<void(MeetingMode mode, std::optional<MeetingConsent> consent, Done done)>;
    /// Imports the audio or video file at the path as a new meeting.
    using ImportAudio = std::function<void(const QString& path, Done done)>;

    /// The consent step before a start: the flow that parks the start while the sheet asks, the
    /// decision whether to ask (built when the user starts), and what the owner forgets when the
    /// user cancels.
    struct ConsentStep {
        RecordingConsentFlow& flow;
        std::function<RecordingConsentContext()> context;
        std::function<void()> cancelled;
    };

    /// `devices` null means the sound server could not be reached; `monitor` and the consent
    /// flow must outlive the model.
    RecordScreenModel(AudioInputDevices* devices, MicrophoneLevelMonitor& monitor, ConsentStep consent,
                      StartRecording startRecording, ImportAudio importAudio, QObject* parent = nullptr);


    Mode mode() const { return m_mode; }
    InputDeviceListModel* devices() { return &m_devices; }
    int selectedDeviceIndex() const { return m_selectedDeviceIndex; }
    double gain() const { return m_gain; }
    QString gainText() const;
    bool canResetGain() const;
    bool meterShown() const;
    QList<qreal> levels() const;
    QString levelVerdict() const;
    QString levelTone() const;
    ReadinessListModel* readiness() { return &m_readiness; }
    bool ready() const;
    bool canStart() const;
    RecordingConsentSheetModel* consentSheet() const { return m_consentSheet; }
    bool isStarting() const { return m_isStarting; }
    QString startError() const { return m_startError; }
    bool isImporting() const { return m_isImporting; }
    bool canImport() const;
    QString importError() const { return m_importError; }
    QStringList importNameFilters() const;
    QUrl importFolder() const { return m_importFolder; }
    bool interviewMode() const;
    /// Stores the choice for the recordings started from now on.
    Q_INVOKABLE void setInterviewMode(bool on);

    /// The owner tells whether a recording session runs; start and import wait for its end.
    void setRecordingRunning(bool running);
    /// The owner tells whether the application is the active one; the meter runs only then.
    void setAppActive(bool active);

    /// Chooses the kind of the next recording.
    Q_INVOKABLE void chooseMode(tessaro::RecordScreenModel::Mode mode);
    /// Chooses the microphone of a row of `devices` and stores it as "preferredMicrophoneID".
    Q_INVOKABLE void chooseDevice(int row);
    /// Sets the gain, kept to 0.25 ... 2.0 in steps of 0.05, and stores it.
    Q_INVOKABLE void setGain(double gain);
    /// Returns the gain to 100 %.
    Q_INVOKABLE void resetGain();
    /// The launcher came on or left the screen; the meter runs only while it is on.
    Q_INVOKABLE void setLauncherVisible(bool visible);
    /// Starts a recording, first asking for consent when the consent decision says so; refused
    /// unless `canStart`.
    Q_INVOKABLE void beginRecording();
    /// Starts with the consent chosen in the sheet; nothing happens before a method is chosen.
    Q_INVOKABLE void confirmConsent();
    /// Starts without telling the participants; nothing happens when consent is required.
    Q_INVOKABLE void skipConsent();
    /// Closes the sheet without starting.
    Q_INVOKABLE void cancelConsent();
    /// Asks the owner to import a picked file; refused unless `canImport`.
    Q_INVOKABLE void importFile(const QUrl& file);
    /// The user read the start failure.
    Q_INVOKABLE void dismissStartError();
    /// The user read the import failure.
    Q_INVOKABLE void dismissImportError();

Q_SIGNALS:
    void importFolderChanged();
    void interviewModeChanged();
    void modeChanged();
    void selectedDeviceIndexChanged();
    void gainChanged();
    void gainTextChanged();
    void canResetGainChanged();
    void meterShownChanged();
    void levelsChanged();
    void levelVerdictChanged();
    void levelToneChanged();
    void readyChanged();
    void canStartChanged();
    void consentSheetChanged();
    void isStartingChanged();
    void startErrorChanged();
    void isImportingChanged();
    void canImportChanged();
    void importErrorChanged();

private:
    /// Recomputes what depends on the devices, the mode and the running state, and emits what changed.
    void refresh();
    void refreshMeter();
    void followConsentSheet();
    void startNow(std::optional<MeetingConsent> consent);
    void setStarting(bool starting);
    void setImporting(bool importing);
    void setStartError(const QString& message);
    void setImportError(const QString& message);

    const QPointer<AudioInputDevices> m_inputDevices;
    bool m_serverReachable = false;
    MicrophoneLevelMonitor& m_monitor;
    const ConsentStep m_consent;
    const StartRecording m_startRecording;
    const ImportAudio m_importAudio;

    InputDeviceListModel m_devices;
    ReadinessListModel m_readiness;
    QPointer<RecordingConsentSheetModel> m_consentSheet;
    Mode m_mode = Mode::VideoCall;
    int m_selectedDeviceIndex = 0;
    double m_gain = 1.0;
    bool m_recordingRunning = false;
    bool m_appActive = true;
    bool m_launcherVisible = false;
    bool m_isStarting = false;
    bool m_isImporting = false;
    QUrl m_importFolder;
    bool m_canStart = false;
    bool m_canImport = true;
    bool m_ready = false;
    QString m_startError;
    QString m_importError;
};

} // namespace tessaro
