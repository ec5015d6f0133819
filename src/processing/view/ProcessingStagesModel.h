#pragma once

#include "ai/AIRunSteps.h"
#include "processing/ProcessingSnapshot.h"
#include "processing/view/ProcessingStageRowListModel.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace tessaro {

class Meeting;

/// What the processing stages view shows of one meeting's run: its stage rows, the step and
/// minutes-part counters, the running clock, a hint, the failure reason and the Retry and Cancel
/// actions its owner hands in. Keeps no state of the run itself: its owner sets what to show, and
/// it speaks changes of the current or failed stage as announcements.
class ProcessingStagesModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ProcessingStagesModel is built by the screen that shows it")

    /// The stage rows, in display order.
    Q_PROPERTY(ProcessingStageRowListModel* rows READ rows CONSTANT)
    /// "classic" or "cristal".
    Q_PROPERTY(QString style READ styleName NOTIFY presentationChanged)
    /// The compact form instead of the full form.
    Q_PROPERTY(bool isCompact READ isCompact NOTIFY presentationChanged)
    /// "Step n of m" above the rows, or empty (compact form, or no stage running).
    Q_PROPERTY(QString stepText READ stepText NOTIFY contentChanged)
    /// "Part n of m" of the minutes run above the rows, or empty.
    Q_PROPERTY(QString partText READ partText NOTIFY contentChanged)
    /// Whether the elapsed clock is shown (a run start is known).
    Q_PROPERTY(bool showsElapsed READ showsElapsed NOTIFY contentChanged)
    /// "Elapsed: 2:05", refreshed every second while shown.
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedTextChanged)
    /// How long the current stage usually takes, or empty.
    Q_PROPERTY(QString hint READ hint NOTIFY contentChanged)
    /// The failure's user message, shown only while a stage is failed; else empty.
    Q_PROPERTY(QString failureText READ failureText NOTIFY contentChanged)
    /// The Retry button is shown.
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY contentChanged)
    /// The Cancel processing button is shown.
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY contentChanged)
    /// What assistive technologies read for the stage block.
    Q_PROPERTY(QString accessibilityValue READ accessibilityValue NOTIFY contentChanged)
    /// The last spoken announcement; `announced` comes with each, also when its text repeats.
    Q_PROPERTY(QString announcement READ announcement NOTIFY announced)

public:
    using Action = std::function<void()>;
    using Clock = std::function<QDateTime()>;

    /// An empty view; `now` tells the elapsed clock the time (`&QDateTime::currentDateTimeUtc`).
    explicit ProcessingStagesModel(Clock now, QObject* parent = nullptr);

    /// Shows these rows. The first rows shown are the view's first appearance and announce nothing;
    /// later changes of the current or failed stage are announced.
    void setRows(std::vector<ProcessingStageRow> rows);
    /// Shows a running meeting's snapshot: its rows, with the watch row when asked for.
    void showSnapshot(const ProcessingSnapshot& snapshot, bool alwaysShowsWatchStage);
    /// Shows the stored rows of a failed meeting (none when it has not failed).
    void showFailedMeeting(const Meeting& meeting, bool alwaysShowsWatchStage);
    /// Start of the running run; none hides the clock.
    void setStartedAt(std::optional<QDateTime> startedAt);
    /// The failure's user message (shown only with a failed row).
    void setFailureReason(std::optional<QString> reason);
    /// Progress of the run that writes the minutes.
    void setAiSteps(std::optional<AIRunSteps> steps);
    /// Asks the user to keep the application open while a stage runs.
    void setAsksToKeepAppOpen(bool asks);
    void setCompact(bool compact);
    void setStyle(ProcessingVisualStyle style);
    /// The action of the Retry button; none hides it.
    void setOnRetry(Action action);
    /// The action of the Cancel processing button; none hides it.
    void setOnCancel(Action action);

    ProcessingStageRowListModel* rows() { return &m_rows; }
    QString styleName() const { return rawValue(m_style); }
    bool isCompact() const { return m_compact; }
    QString stepText() const;
    QString partText() const;
    bool showsElapsed() const { return m_startedAt.has_value(); }
    const QString& elapsedText() const { return m_elapsedText; }
    QString hint() const;
    QString failureText() const;
    bool canRetry() const { return bool(m_onRetry); }
    bool canCancel() const { return bool(m_onCancel); }
    QString accessibilityValue() const;
    const QString& announcement() const { return m_announcement; }

    /// The timer text of a stretch of time: "m:ss", or "h:mm:ss" from one hour on.
    static QString timerText(qint64 seconds);

    /// Runs the Retry action.
    Q_INVOKABLE void retry();
    /// Runs the Cancel processing action.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void presentationChanged();
    void contentChanged();
    void elapsedTextChanged();
    void announced();

private:
    const ProcessingStageRow* currentRow() const;
    const ProcessingStageRow* failedRow() const;
    std::optional<AIRunSteps> minutesPart() const;
    int stepPosition() const;
    void refresh();
    void refreshElapsed();
    void announce(const QString& text);

    Clock m_now;
    ProcessingStageRowListModel m_rows;
    std::vector<ProcessingStageRow> m_shown;
    bool m_hasAppeared = false;
    std::optional<QDateTime> m_startedAt;
    std::optional<QString> m_failureReason;
    std::optional<AIRunSteps> m_aiSteps;
    bool m_asksToKeepAppOpen = false;
    bool m_compact = false;
    ProcessingVisualStyle m_style = ProcessingVisualStyle::classic;
    Action m_onRetry;
    Action m_onCancel;
    QTimer m_clockTick;
    QString m_elapsedText;
    QString m_announcement;
};

} // namespace tessaro
