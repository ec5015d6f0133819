#pragma once

#include "meetingviews/TimelineGeometry.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// The computed side of the recording timeline: played share, playhead, marker tabs and spoken
/// texts, from the inputs its component sets. It holds no state of the recording.
class MeetingTimelineLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT

    /// The marked moments, `TimelineMarker` values in any order.
    Q_PROPERTY(QVariantList markers READ markers WRITE setMarkers NOTIFY inputsChanged)
    /// Length of the recording, seconds.
    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY inputsChanged)
    /// Playback position, seconds.
    Q_PROPERTY(double position READ position WRITE setPosition NOTIFY inputsChanged)
    /// What the timeline can show and do.
    Q_PROPERTY(State state READ state WRITE setState NOTIFY inputsChanged)
    /// Width of the track, points.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY inputsChanged)
    /// Distance under which markers share a tab, points.
    Q_PROPERTY(double groupSpacing READ groupSpacing WRITE setGroupSpacing NOTIFY inputsChanged)
    /// The time under the pointer while dragging; negative when no drag runs.
    Q_PROPERTY(double dragPosition READ dragPosition NOTIFY dragChanged)

    /// True while a drag runs.
    Q_PROPERTY(bool dragging READ dragging NOTIFY dragChanged)
    /// True when taps, drags and adjustments move playback.
    Q_PROPERTY(bool seekable READ seekable NOTIFY inputsChanged)
    /// The played share of the track, 0 ... 1, following a drag.
    Q_PROPERTY(double playedFraction READ playedFraction NOTIFY displayChanged)
    /// Left edge of the playhead and of the drag bubble.
    Q_PROPERTY(double playheadX READ playheadX NOTIFY displayChanged)
    Q_PROPERTY(double bubbleX READ bubbleX NOTIFY displayChanged)
    /// The clock texts of the time row; `positionText` is empty when no position shows.
    Q_PROPERTY(QString startText READ startText CONSTANT)
    Q_PROPERTY(QString positionText READ positionText NOTIFY displayChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY inputsChanged)
    Q_PROPERTY(QString bubbleText READ bubbleText NOTIFY displayChanged)
    /// What assistive technologies hear of the track.
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY inputsChanged)
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY inputsChanged)
    Q_PROPERTY(QString accessibleHint READ accessibleHint NOTIFY inputsChanged)
    /// The marker tabs, one map per group: x (the lead's place), count, countLeads, label, value.
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY inputsChanged)

public:
    enum class State {
        Unavailable = int(TimelineState::unavailable),
        Ready = int(TimelineState::ready),
        Live = int(TimelineState::live),
        Loading = int(TimelineState::loading),
        Failed = int(TimelineState::failed),
    };
    Q_ENUM(State)

    explicit MeetingTimelineLayout(QObject* parent = nullptr);

    /// The pointer at `x` while dragging; ignored when the track does not seek.
    Q_INVOKABLE void dragTo(double x);
    /// The drag ended: the seek time it asks for, or a negative number when none.
    Q_INVOKABLE double endDrag();
    /// A tap at `x`: the seek time, or a negative number when the track does not seek.
    Q_INVOKABLE double tapTime(double x) const;
    /// An accessibility adjustment: the seek time, or a negative number when none.
    Q_INVOKABLE double adjustTime(bool increment) const;
    /// The tab's markers to select: the lead alone, or the whole group when it has several and
    /// `acceptsGroups`.
    Q_INVOKABLE QVariantList selection(int tab, bool acceptsGroups) const;

    QVariantList markers() const { return m_markers; }
    void setMarkers(const QVariantList& markers);
    double duration() const { return m_duration; }
    void setDuration(double duration);
    double position() const { return m_position; }
    void setPosition(double position);
    State state() const { return m_state; }
    void setState(State state);
    double width() const { return m_width; }
    void setWidth(double width);
    double groupSpacing() const { return m_groupSpacing; }
    void setGroupSpacing(double spacing);
    double dragPosition() const { return m_drag.value_or(-1); }

    bool dragging() const { return m_drag.has_value(); }
    bool seekable() const;
    double playedFraction() const;
    double playheadX() const;
    double bubbleX() const;
    QString startText() const;
    QString positionText() const;
    QString durationText() const;
    QString bubbleText() const;
    QString accessibleLabel() const;
    QString accessibleValue() const;
    QString accessibleHint() const;
    QVariantList tabs() const { return m_tabs; }

Q_SIGNALS:
    void inputsChanged();
    void dragChanged();
    void displayChanged();

private:
    TimelineState timelineState() const { return TimelineState(int(m_state)); }
    double currentTime() const { return m_drag.value_or(m_position); }
    void refresh();

    QVariantList m_markers;
    double m_duration = 0;
    double m_position = 0;
    State m_state = State::Loading;
    double m_width = 0;
    double m_groupSpacing = 72;
    std::optional<double> m_drag;
    std::vector<TimelineGeometry::MarkerGroup> m_groups;
    QVariantList m_tabs;
};

} // namespace tessaro
