#pragma once

#include "meetings/view/KeyedRowsModel.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaro {

class Meeting;
class MeetingPlayback;
class ModelContext;
enum class TimelineEntryKind;

/// The timeline section: each chapter of the meeting (a timeline entry by time) followed by the
/// groups of moments marked in its stretch; first a notice when the audio is not here.
class TimelineTabModel final : public KeyedRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meeting detail screen")

public:
    /// Roles: rowType ("notice", "entry" or "moment"), symbol, colorToken, kindName (spoken kind),
    /// timeText, label, detail ("" for none), speakerName ("" for none), speakerIndex, playable,
    /// offsetSeconds, said and why (a moment's explanation; "" for none), count (markers in a
    /// moment's group).
    TimelineTabModel(std::shared_ptr<Meeting> meeting, ModelContext& context, MeetingPlayback& playback,
                     QObject* parent = nullptr);

    /// The symbol and colour token of an entry's kind.
    static QString symbol(TimelineEntryKind kind);
    static QString colorToken(TimelineEntryKind kind);

    void refresh();

private:
    std::shared_ptr<Meeting> m_meeting;
    MeetingPlayback& m_playback;
};

} // namespace tessaro
