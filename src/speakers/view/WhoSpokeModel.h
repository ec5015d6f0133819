#pragma once

#include "speakers/SpeakerGraph.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

class Meeting;

/// What the "Who spoke" card shows of a meeting: its speaker graph, and one row per speaker with
/// its share of the talk time, the most talkative first.
class WhoSpokeModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application")

    /// The meeting has speakers; without them the card takes no space.
    Q_PROPERTY(bool hasSpeakers READ hasSpeakers NOTIFY graphChanged)

public:
    enum Roles { NodeIdRole = Qt::UserRole + 1, NameRole, ShareRole, ShareTextRole, LightColorRole, DarkColorRole, SecondaryTextRole };

    explicit WhoSpokeModel(QObject* parent = nullptr);

    /// Rebuilds the graph from the meeting as it is now.
    void show(const Meeting& meeting);
    /// Rebuilds the graph from nodes and edges.
    void show(std::vector<SpeakerGraph::Node> nodes, std::vector<SpeakerGraph::Edge> edges);

    bool hasSpeakers() const { return !m_nodes.empty(); }
    /// The graph's nodes in snapshot order, and its edges.
    const std::vector<SpeakerGraph::Node>& nodes() const { return m_nodes; }
    const std::vector<SpeakerGraph::Edge>& edges() const { return m_edges; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The share as the locale writes a percentage without decimals.
    static QString percentText(double share);

Q_SIGNALS:
    void graphChanged();

private:
    std::vector<SpeakerGraph::Node> m_nodes;
    std::vector<SpeakerGraph::Edge> m_edges;
    std::vector<std::size_t> m_order; ///< rows: node indices by talk time, largest first
};

} // namespace tessaro
