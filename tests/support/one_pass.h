#pragma once
// Checks of one family over the same window states: the first check of the
// family that reaches a state in this process takes every member's findings
// there, in one pass, and keeps those of the others for them; a later
// member reads its findings instead of reaching the state again. A member
// run on its own (its function named on the command line, or the first
// check failed before it kept anything) makes its own pass.
#include <QHash>
#include <QString>

#include <optional>

namespace testing_support {

template <typename Findings>
class OnePass {
public:
    // Keeps a member's findings in the state named `state`.
    void keep(const QString& state, Findings findings) { m_kept.insert(state, std::move(findings)); }

    // The findings kept for the state, taken out (each is read once).
    std::optional<Findings> take(const QString& state)
    {
        const auto it = m_kept.find(state);
        if (it == m_kept.end())
            return std::nullopt;
        Findings findings = std::move(it.value());
        m_kept.erase(it);
        return findings;
    }

private:
    QHash<QString, Findings> m_kept;
};

} // namespace testing_support
