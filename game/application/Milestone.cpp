/*
 * Turns a parsed milestone record into its usable form by resolving template names through the
 * given lookup. It either returns a complete milestone or throws, so callers get no half-filled
 * one.
 */
#include "game/application/Milestone.h"

#include <stdexcept>

namespace mm::game {

namespace {

// Keeps order and duplicates and pairs each template with its entry's weight. One unknown name
// rejects the whole list, and the message carries that name.
WeightedTemplateList ToWeighted(const std::vector<WeightedObjectDto>& entries,
                                const TemplateLookup& templates) {
    WeightedTemplateList list;
    list.reserve(entries.size());
    for (const WeightedObjectDto& entry : entries) {
        auto found = templates(entry.n);
        if (found == nullptr) {
            throw std::invalid_argument("Milestone.ToBlo: no object template named '" + entry.n +
                                        "'");
        }
        list.push_back({std::move(found), entry.w});
    }
    return list;
}

void Require(bool present, const MilestoneDto& m, const char* key) {
    if (!present) {
        throw std::invalid_argument("Milestone.ToBlo: milestone '" + m.n + "' has no \"" + key +
                                    "\" record");
    }
}

}  // namespace

Milestone Milestone::ToBlo(const MilestoneDto& m, const TemplateLookup& templates) {
    // Both checks must precede the dereferences below, since reading an empty optional is
    // undefined.
    Require(m.b.has_value(), m, "b");
    Require(m.f.has_value(), m, "f");
    // Positional initialisation: the values must follow the field order of Milestone. The two
    // empty braces are the builder and factory settings, filled next.
    Milestone milestone{m.n, m.s, m.d, m.p, {}, {}};
    milestone.Builder.LabyrinthObjects = ToWeighted(m.b->l, templates);
    milestone.Factory.Obstacles = ToWeighted(m.f->o, templates);
    milestone.Factory.Coins = ToWeighted(m.f->c, templates);
    milestone.Factory.Bonuses = ToWeighted(m.f->b, templates);
    return milestone;
}

}  // namespace mm::game
