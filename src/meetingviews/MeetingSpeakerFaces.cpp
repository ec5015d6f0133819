#include "meetingviews/MeetingSpeakerFaces.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tessaro::MeetingSpeakerFaces {

std::vector<Face> faces(const std::vector<Speaker>& speakers)
{
    std::vector<Speaker> ordered = speakers;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Speaker& a, const Speaker& b) { return a.talkTime > b.talkTime; });
    if (ordered.size() > 4)
        ordered.resize(4);
    std::vector<Face> result;
    result.reserve(ordered.size());
    for (const Speaker& speaker : ordered)
        result.push_back(Face{speaker.id, initials(speaker.name), speaker.color});
    return result;
}

namespace {

/// The name's words, split at any white space.
QStringList words(const QString& name)
{
    QStringList result;
    QString word;
    for (const QChar c : name) {
        if (c.isSpace()) {
            if (!word.isEmpty())
                result << std::exchange(word, QString());
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        result << word;
    return result;
}

} // namespace

QString initials(const QString& name)
{
    const QStringList words = MeetingSpeakerFaces::words(name);
    if (words.size() >= 2) {
        const QString& last = words.last();
        if (std::all_of(last.begin(), last.end(), [](QChar c) { return c.isNumber(); }))
            return last.left(2);
    }
    QString letters;
    for (const QString& word : words.mid(0, 2)) {
        const auto letter = std::find_if(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
        if (letter != word.end())
            letters += *letter;
    }
    return letters.isEmpty() ? u"·"_s : letters.toUpper();
}

std::vector<Face> Cache::faces(const QUuid& meetingId, const QDateTime& updatedAt,
                               const std::function<std::vector<Speaker>()>& speakers)
{
    const auto found = m_entries.constFind(meetingId);
    if (found != m_entries.constEnd() && found->updatedAt == updatedAt)
        return found->faces;
    std::vector<Face> made = MeetingSpeakerFaces::faces(speakers());
    m_entries.insert(meetingId, Entry{updatedAt, made});
    return made;
}

} // namespace tessaro::MeetingSpeakerFaces
