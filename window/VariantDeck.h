#pragma once

#include <QRandomGenerator>

#include <bitset>

// The variants a practice session has not had yet, drawn at random: each
// of the 100 comes once before any comes again, and a new round never
// starts with the variant just had.
class VariantDeck {
public:
    static constexpr int kVariants = 100;

    explicit VariantDeck(quint32 seed = QRandomGenerator::global()->generate());

    // The variant on display was had, whoever chose it.
    void markHad(int variant);
    bool had(int variant) const;
    // A variant not yet had, chosen at random and marked had.
    int next();

private:
    std::bitset<kVariants> m_had;
    QRandomGenerator m_random;
    int m_last = -1;
};
