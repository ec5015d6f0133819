#pragma once

#include "speakers/SpeakerEmbedding.h"
#include "speakers/VoiceProfile.h"
#include "speakers/VoiceProfileStoring.h"
#include "speakers/view/VoiceEnrollmentModel.h"

#include <QAbstractListModel>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tessaro {

/// The people whose voices are recognised, sorted by name as a file browser sorts names.
class VoicePeopleModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the voice recognition model")

public:
    enum Roles { IdRole = Qt::UserRole + 1, NameRole, NotUsableRole };

    explicit VoicePeopleModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<VoiceProfile>& people() const { return m_people; }
    /// Replaces the rows; a kind other than `currentKind` marks a person as not usable here.
    void setPeople(std::vector<VoiceProfile> people, const SpeakerEmbeddingKind& currentKind);

private:
    std::vector<VoiceProfile> m_people;
    SpeakerEmbeddingKind m_currentKind = SpeakerEmbeddingKind::acoustic(1);
};

/// The state behind the "Voice recognition" settings card: the user's own voice, the people
/// recognised, cloud sync, and the deletions. Every action is one store call followed by a
/// fresh load, so the card shows what the store holds. Meetings are never touched.
class VoiceRecognitionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application")

    /// An own voice is saved (for the current kind or, failing that, any kind).
    Q_PROPERTY(bool hasMe READ hasMe NOTIFY changed)
    /// "Recorded <date>" of the own voice; empty without one.
    Q_PROPERTY(QString meRecordedText READ meRecordedText NOTIFY changed)
    /// The own voice was made by another kind of embedding than this computer makes now.
    Q_PROPERTY(bool meNeedsReRecording READ meNeedsReRecording NOTIFY changed)
    /// The people recognised, sorted by name.
    Q_PROPERTY(tessaro::VoicePeopleModel* people READ people CONSTANT)
    /// How many people are recognised.
    Q_PROPERTY(int peopleCount READ peopleCount NOTIFY changed)
    /// A load has ended at least once.
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    /// Anything is saved: the own voice or a person.
    Q_PROPERTY(bool hasAnyVoiceprint READ hasAnyVoiceprint NOTIFY changed)
    /// The cloud switch as last read.
    Q_PROPERTY(bool isCloudSyncEnabled READ isCloudSyncEnabled NOTIFY changed)
    /// A change of the cloud switch is running.
    Q_PROPERTY(bool isUpdatingCloudSync READ isUpdatingCloudSync NOTIFY changed)
    /// Cloud sync of voices exists on this computer (never on Linux: the switch is hidden).
    Q_PROPERTY(bool isCloudSyncAvailable READ isCloudSyncAvailable CONSTANT)
    /// The enrollment shown in the sheet; null while the sheet is closed.
    Q_PROPERTY(tessaro::VoiceEnrollmentModel* enrollment READ enrollment NOTIFY enrollmentChanged)
    /// The last failure's description, until cleared; empty for none.
    Q_PROPERTY(QString errorMessage READ errorMessage WRITE setErrorMessage NOTIFY changed)

public:
    /// Builds a new enrollment each time the sheet opens.
    using EnrollmentFactory = std::function<std::unique_ptr<VoiceEnrollmentModel>()>;

    /// `store` must outlive the model. `currentKind` is the kind a new recording makes here.
    VoiceRecognitionModel(VoiceProfileStoring& store, SpeakerEmbeddingKind currentKind, bool cloudSyncAvailable,
                          EnrollmentFactory makeEnrollment, QObject* parent = nullptr);
    ~VoiceRecognitionModel() override;

    bool hasMe() const { return m_me.has_value(); }
    QString meRecordedText() const;
    bool meNeedsReRecording() const { return m_me && !(m_me->embeddingKind == m_currentKind); }
    VoicePeopleModel* people() { return &m_people; }
    int peopleCount() const { return m_people.rowCount(); }
    bool isLoaded() const { return m_isLoaded; }
    bool hasAnyVoiceprint() const { return m_me.has_value() || m_people.rowCount() > 0; }
    bool isCloudSyncEnabled() const { return m_isCloudSyncEnabled; }
    bool isUpdatingCloudSync() const { return m_isUpdatingCloudSync; }
    bool isCloudSyncAvailable() const { return m_cloudSyncAvailable; }
    QString errorMessage() const { return m_errorMessage; }
    VoiceEnrollmentModel* enrollment() const { return m_enrollment.get(); }
    void setErrorMessage(const QString& message);
    const std::optional<VoiceProfile>& me() const { return m_me; }

    /// Reads the profiles and the switch again; a failure keeps what is shown and sets the error.
    Q_INVOKABLE void load();
    /// Turns cloud sync on or off through the store, then reloads; dropped while one runs.
    Q_INVOKABLE void setCloudSync(bool enabled);
    /// Deletes one person's voice, then reloads.
    Q_INVOKABLE void deletePerson(const QString& id);
    /// Deletes every saved voice, the user's own included, then reloads.
    Q_INVOKABLE void deleteAll();
    /// Deletes every own voice (of any kind), reports a failure, then reloads.
    Q_INVOKABLE void deleteMyVoice();
    /// Opens the enrollment sheet with a new enrollment; a saved voice reloads the card.
    Q_INVOKABLE void beginEnrollment();
    /// The sheet closed: a run under way stops and the enrollment is dropped.
    Q_INVOKABLE void endEnrollment();
    /// Deletes every own voice in store order, stopping at the first failure.
    std::expected<void, VoiceProfileStoreError> deleteMe();

Q_SIGNALS:
    void changed();
    void enrollmentChanged();

private:
    VoiceProfileStoring& m_store;
    const SpeakerEmbeddingKind m_currentKind;
    const bool m_cloudSyncAvailable;
    const EnrollmentFactory m_makeEnrollment;
    std::unique_ptr<VoiceEnrollmentModel> m_enrollment;
    std::optional<VoiceProfile> m_me;
    VoicePeopleModel m_people;
    bool m_isLoaded = false;
    bool m_isCloudSyncEnabled = false;
    bool m_isUpdatingCloudSync = false;
    QString m_errorMessage;
};

} // namespace tessaro
