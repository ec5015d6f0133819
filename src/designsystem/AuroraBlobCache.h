#pragma once

#include "designsystem/ColorToken.h"

#include <QHash>
#include <QImage>
#include <QMutex>


namespace tessaro {

/// Blurred disc bitmaps of the aurora, rendered once per (colour, diameter, blur, opacity) and reused
/// across windows and relayouts, so that the aurora never blurs per frame.
class AuroraBlobCache
{
public:
    /// Most bitmaps kept; the cache is emptied as a whole before it would exceed this.
    static constexpr int kCapacity = 24;

    /// The disc bitmap: a circle of `diameter` pixels in the token's colour (appearance-independent)
    /// at `opacity`, blurred with `blurRadius`, centred in a transparent square of diameter + 2 × inset.
    /// A null image for a diameter ≤ 0; such results are not cached.
    QImage image(ColorToken token, int diameter, double blurRadius, double opacity);

    /// Bitmaps currently held.
    int size() const;

private:
    struct Key {
        int token;
        int diameter;
        double blurRadius;
        double opacity;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& key, size_t seed) noexcept
        {
            return qHashMulti(seed, key.token, key.diameter, key.blurRadius, key.opacity);
        }
    };
    mutable QMutex m_mutex;
    QHash<Key, QImage> m_images;
};

} // namespace tessaro
