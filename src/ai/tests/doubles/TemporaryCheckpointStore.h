#pragma once

#include "ai/MapReduceCheckpointStore.h"

#include <QTemporaryDir>

#include <optional>

namespace tessaro {

/// A checkpoint store whose meeting folders live in a fresh temporary folder, removed with it.
class TemporaryCheckpointStore {
public:
    TemporaryCheckpointStore()
    {
        if (!m_root.isValid())
            return;
        if (auto fileStore = FileStore::create(m_root.path()))
            m_store.emplace(*fileStore);
    }

    /// False when the folder could not be made; the test then fails at its start.
    bool isValid() const { return m_store.has_value(); }
    const MapReduceCheckpointStore& store() const { return *m_store; }
    /// The temporary application folder the file store lies in.
    QString root() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
    std::optional<MapReduceCheckpointStore> m_store;
};

} // namespace tessaro
