#include "window/VariantDeck.h"

VariantDeck::VariantDeck(quint32 seed)
    : m_random(seed)
{
}

void VariantDeck::markHad(int variant)
{
    if (variant < 0 || variant >= kVariants)
        return;
    m_had.set(variant);
    m_last = variant;
}

bool VariantDeck::had(int variant) const
{
    return variant >= 0 && variant < kVariants && m_had.test(variant);
}

int VariantDeck::next()
{
    if (m_had.all()) {
        m_had.reset();
        if (m_last >= 0)
            m_had.set(m_last); // a new round, but not the same exercise again at once
    }
    const int left = kVariants - int(m_had.count());
    int pick = int(m_random.bounded(left));
    for (int v = 0; v < kVariants; ++v) {
        if (m_had.test(v))
            continue;
        if (pick-- == 0) {
            markHad(v);
            return v;
        }
    }
    return m_last; // not reached: some variant is always left
}
