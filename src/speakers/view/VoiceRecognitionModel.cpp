#include "speakers/view/VoiceRecognitionModel.h"

#include <QRegularExpression>
#include <QJSEngine>
#include <QLocale>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// Orders names as a file browser does: letters without regard to case, runs of digits by their value.
bool standardNameLess(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i, endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            const QString digitsA = a.mid(i, endA - i).remove(QRegularExpression(u"^0+"_s));
            const QString digitsB = b.mid(j, endB - j).remove(QRegularExpression(u"^0+"_s));
            if (digitsA.size() != digitsB.size())
                return digitsA.size() < digitsB.size();
            if (const int order = digitsA.compare(digitsB); order != 0)
                return order < 0;
            i = endA;
            j = endB;
            continue;
        }
        if (const int order = QString::compare(a.mid(i, 1), b.mid(j, 1), Qt::CaseInsensitive); order != 0)
            return order < 0;
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

} // namespace

VoicePeopleModel::VoicePeopleModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int VoicePeopleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_people.size());
}

QVariant VoicePeopleModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const VoiceProfile& person = m_people[std::size_t(index.row())];
    switch (role) {
    case IdRole:
        return person.id.toString(QUuid::WithoutBraces).toUpper();
    case NameRole:
        return person.name;
    case NotUsableRole:
        return !(person.embeddingKind == m_currentKind);
    default:
        return {};
    }
}

QHash<int, QByteArray> VoicePeopleModel::roleNames() const
{
    return {{IdRole, "profileId"}, {NameRole, "name"}, {NotUsableRole, "notUsable"}};
}

void VoicePeopleModel::setPeople(std::vector<VoiceProfile> people, const SpeakerEmbeddingKind& currentKind)
{
    if (people == m_people && currentKind == m_currentKind)
        return;
    beginResetModel();
    m_people = std::move(people);
    m_currentKind = currentKind;
    endResetModel();
}

VoiceRecognitionModel::VoiceRecognitionModel(VoiceProfileStoring& store, SpeakerEmbeddingKind currentKind,
                                             bool cloudSyncAvailable, EnrollmentFactory makeEnrollment,
                                             QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_currentKind(std::move(currentKind))
    , m_cloudSyncAvailable(cloudSyncAvailable)
    , m_makeEnrollment(std::move(makeEnrollment))
    , m_isCloudSyncEnabled(store.isCloudSyncEnabled())
{
}

VoiceRecognitionModel::~VoiceRecognitionModel() = default;

void VoiceRecognitionModel::beginEnrollment()
{
    if (!m_makeEnrollment)
        return;
    m_enrollment = m_makeEnrollment();
    QJSEngine::setObjectOwnership(m_enrollment.get(), QJSEngine::CppOwnership);
    connect(m_enrollment.get(), &VoiceEnrollmentModel::saved, this, &VoiceRecognitionModel::load);
    Q_EMIT enrollmentChanged();
}

void VoiceRecognitionModel::endEnrollment()
{
    if (!m_enrollment)
        return;
    m_enrollment->cancel();
    // The sheet may still be reading it during its closing transition.
    m_enrollment.release()->deleteLater();
    Q_EMIT enrollmentChanged();
}

QString VoiceRecognitionModel::meRecordedText() const
{
    if (!m_me)
        return {};
    const QDate day = m_me->updatedAt.toLocalTime().date();
    //: %1 is the day the user's voice was recorded, such as "Mar 5, 2026".
    return tr("Recorded %1").arg(QLocale().toString(day, u"MMM d, yyyy"_s));
}

void VoiceRecognitionModel::setErrorMessage(const QString& message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    Q_EMIT changed();
}

void VoiceRecognitionModel::load()
{
    auto profiles = m_store.loadProfiles();
    std::expected<std::optional<VoiceProfile>, VoiceProfileStoreError> me = std::nullopt;
    if (profiles)
        me = m_store.meProfile(m_currentKind);
    if (profiles && me) {
        m_me = *me;
        std::vector<VoiceProfile> people;
        std::copy_if(profiles->begin(), profiles->end(), std::back_inserter(people), [](const auto& p) { return !p.isMe; });
        std::stable_sort(people.begin(), people.end(),
                         [](const auto& a, const auto& b) { return standardNameLess(a.name, b.name); });
        m_people.setPeople(std::move(people), m_currentKind);
    } else {
        m_errorMessage = (profiles ? me.error() : profiles.error()).description();
    }
    m_isCloudSyncEnabled = m_store.isCloudSyncEnabled();
    m_isLoaded = true;
    Q_EMIT changed();
}

void VoiceRecognitionModel::setCloudSync(bool enabled)
{
    if (m_isUpdatingCloudSync)
        return;
    m_isUpdatingCloudSync = true;
    Q_EMIT changed();
    if (const auto switched = m_store.setCloudSyncEnabled(enabled); !switched)
        m_errorMessage = switched.error().description();
    load();
    m_isUpdatingCloudSync = false;
    Q_EMIT changed();
}

void VoiceRecognitionModel::deletePerson(const QString& id)
{
    if (const auto deleted = m_store.deleteProfile(QUuid::fromString(id)); !deleted)
        m_errorMessage = deleted.error().description();
    load();
}

void VoiceRecognitionModel::deleteAll()
{
    if (const auto deleted = m_store.deleteAllProfiles(); !deleted)
        m_errorMessage = deleted.error().description();
    load();
}

std::expected<void, VoiceProfileStoreError> VoiceRecognitionModel::deleteMe()
{
    const auto profiles = m_store.loadProfiles();
    if (!profiles)
        return std::unexpected(profiles.error());
    for (const VoiceProfile& profile : *profiles) {
        if (!profile.isMe)
            continue;
        if (auto deleted = m_store.deleteProfile(profile.id); !deleted)
            return deleted;
    }
    return {};
}

void VoiceRecognitionModel::deleteMyVoice()
{
    if (const auto deleted = deleteMe(); !deleted)
        m_errorMessage = deleted.error().description();
    load();
}

} // namespace tessaro
