#include "meetings/view/TranscriptSpeakersModel.h"

#include "speakers/SpeakerColors.h"
#include "store/Meeting.h"

namespace tessaro {

TranscriptSpeakersModel::TranscriptSpeakersModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void TranscriptSpeakersModel::show(const Meeting& meeting)
{
    std::vector<Pill> pills;
    for (const qint64 speaker : meeting.speakerIndices())
        pills.push_back({speaker, meeting.transcriptSpeakerName(speaker), meeting.canMarkSpeakerAsMe(speaker)});
    if (pills == m_pills)
        return;
    beginResetModel();
    m_pills = std::move(pills);
    endResetModel();
}

int TranscriptSpeakersModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_pills.size());
}

QVariant TranscriptSpeakersModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Pill& pill = m_pills[std::size_t(index.row())];
    switch (role) {
    case SpeakerIndexRole: return int(pill.speaker);
    case NameRole: return pill.name;
    case LightColorRole: return speakerColor(pill.speaker).light;
    case DarkColorRole: return speakerColor(pill.speaker).dark;
    case CanMarkAsMeRole: return pill.canMarkAsMe;
    default: return {};
    }
}

QHash<int, QByteArray> TranscriptSpeakersModel::roleNames() const
{
    return {{SpeakerIndexRole, "speakerIndex"},
            {NameRole, "name"},
            {LightColorRole, "lightColor"},
            {DarkColorRole, "darkColor"},
            {CanMarkAsMeRole, "canMarkAsMe"}};
}

} // namespace tessaro
