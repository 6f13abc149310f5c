#include "game/store/id_steps.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/store/LabelById.hpp"
#include "game/store/Produk.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<IdSteps>("IdSteps");

namespace {

/// What the frame loop asks of a behaviour before its per-frame step.
bool runsNow(const eng::Behaviour& b) { return b.enabled && b.hasStarted() && b.object()->activeInHierarchy(); }

} // namespace

/// Visits the listed members: one whose step `holds` (would change nothing)
/// leaves the list, one that runs now takes its step and leaves it, and one
/// that does not run now (hidden, disabled, before its first frame) stays
/// for the next walk. Members listed during the walk wait for the next one,
/// as in the frame loop; none goes during it (destruction waits for the end
/// of the frame).
template <class T, class Holds, class Step>
void IdSteps::visit(std::vector<T*>& due, std::vector<T*>& scratch, Holds&& holds, Step&& step) {
    scratch.clear();
    scratch.swap(due);
    for (T* m : scratch) {
        if (!holds(*m)) {
            if (!runsNow(*m)) {
                due.push_back(m);   // keeps its mark: listed once
                continue;
            }
            step(*m);
        }
        m->idStepsMark_.round = 0;
    }
}

void IdSteps::ensureIn(eng::Scene& scene) {
    if (scene.findAll<IdSteps>(true).empty()) scene.create("IdSteps")->add<IdSteps>();
}

void IdSteps::noteChanged(Produk& product) {
    eng::Scene* scene = product.scene();
    if (!scene) return;
    IdSteps* steps = scene->findFirst<IdSteps>();
    if (!steps) return;   // the list, once made, gathers every product
    steps->queue(product);
    if (auto* label = product.object()->get<LabelById>()) steps->queue(*label);
}

void IdSteps::queue(Produk& p) {
    if (p.idStepsMark_.round == round_) return;
    p.idStepsMark_.round = round_;
    dueProducts_.push_back(&p);
}

void IdSteps::queue(LabelById& l) {
    if (l.idStepsMark_.round == round_) return;
    l.idStepsMark_.round = round_;
    dueLabels_.push_back(&l);
}

void IdSteps::gather() {
    const eng::Scene& scene = world();
    products_ = scene.findAll<Produk>(true);
    labels_ = scene.findAll<LabelById>(true);
    otherLabels_.clear();
    for (LabelById* l : labels_)
        if (l->kind != LabelById::Kind::Product) otherLabels_.push_back(l);
}

void IdSteps::queueAll() {
    // A new round: the lists may name members destroyed since, so they are
    // dropped unread and every member is listed afresh.
    ++round_;
    dueProducts_.clear();
    dueLabels_.clear();
    for (Produk* p : products_) queue(*p);
    for (LabelById* l : labels_)
        if (l->kind == LabelById::Kind::Product) queue(*l);
}

void IdSteps::onFrame() {
    const eng::Scene& scene = world();
    const uint64_t structure = scene.structureVersion(), activation = scene.activationVersion();
    // Behaviours come and go only with the tree; copies of live things, which
    // get no creation step, are found here as well.
    if (gatheredAt_ != structure) {
        gather();
        gatheredAt_ = structure;
        sweptAt_ = 0;
    }
    // Every look and label step would find the scene's versions changed.
    if (sweptAt_ != activation) {
        queueAll();
        sweptAt_ = activation;
    }
    visited_ = dueProducts_.size() + dueLabels_.size() + otherLabels_.size();
    visit(
        dueProducts_, productScratch_, [&](const Produk& p) { return p.lookHolds(structure, activation); },
        [&](Produk& p) { p.lookStep(structure, activation); });
    visit(
        dueLabels_, labelScratch_, [&](const LabelById& l) { return l.labelHolds(structure); },
        [&](LabelById& l) { l.labelStep(structure); });
    for (LabelById* l : otherLabels_)
        if (!l->labelHolds(structure) && runsNow(*l)) l->labelStep(structure);
}

} // namespace game
