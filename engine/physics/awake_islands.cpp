// The step's islands and sleep among the awake, and the pair dispatch that
// passes over sleeping pairs. A shop holds hundreds of goods asleep on its
// shelves; Bullet's own island pass sorts and walks every one of them every
// step to find them asleep again. Here each step costs a few instructions per
// sleeping body and pair, and the sorting and solving cover only the islands
// that hold something awake. What sleeps, wakes and is solved together is
// Bullet's rule, step for step, but for what makes an island and how soon a
// body standing truly still sleeps (both in island_solve.cpp):
// - islands are the dynamic bodies joined by touching, where Bullet joins
//   overlapping bounds;
// - an island with a body awake (or never sleeping) keeps all of it awake,
//   waking its sleepers for another look; an island with none falls asleep;
// - an awake kinematic body wakes the bodies its contacts touch;
// - islands with anything awake are solved, in batches of at least the
//   solver's minimum batch size.
// Only the order of islands within a batch is ours (by first member), so a
// seeded run is the same on every machine. Worlds with joints or predictive
// contacts take Bullet's own pass.
#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_world.hpp"
#include "engine/physics/trigger_overlap.hpp"

namespace eng::physics {

namespace {

/// Whether both turns are about the vertical only (and less than a sixth of
/// a turn apart); then the turn from the first to the second is the signed
/// angle atan2(`sinTurn`, `cosTurn`).
bool turnAboutVertical(const btMatrix3x3& from, const btMatrix3x3& to, btScalar& sinTurn, btScalar& cosTurn) {
    auto upright = [](const btMatrix3x3& m) {
        return m[1][0] == 0 && m[1][1] == 1 && m[1][2] == 0 && m[0][1] == 0 && m[2][1] == 0;
    };
    if (!upright(from) || !upright(to)) return false;
    // Rows (c 0 s), (0 1 0), (-s 0 c) for a turn of atan2(s, c).
    const btScalar c0 = from[0][0], s0 = from[0][2], c1 = to[0][0], s1 = to[0][2];
    cosTurn = c1 * c0 + s1 * s0;
    sinTurn = s1 * c0 - c1 * s0;
    return !(cosTurn < 0.5f);
}

bool awakeForIslands(const btCollisionObject& obj) {
    const int state = obj.getActivationState();
    return state == ACTIVE_TAG || state == DISABLE_DEACTIVATION;
}

} // namespace

// --- the pair dispatch ----------------------------------------------------------

void PairDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                               btDispatcher* dispatcher) {
    if (info.m_deterministicOverlappingPairs || getNearCallback() != defaultNearCallback) {
        btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
        readAll = true;
        return;
    }
    // What Bullet's pair walk does, with its first test (two sleeping sides
    // need no collision) made here instead of in a call per pair. Where the
    // awake are marked, a first tight pass over the pairs picks those that
    // may have an awake side, reading only the pairs themselves.
    btBroadphasePairArray& all = pairs->getOverlappingPairArray();
    const int count = all.size();
    candidates_.clear();
    auto* cache = dynamic_cast<PairCache*>(pairs);
    if (awakeRound_ == round && awakeLayout_ != 0 && cache) {
        pickMarked(*cache, count ? &all[0] : nullptr, count);
    } else {
        for (int i = 0; i < count; ++i) candidates_.push_back(i);
    }
    for (const int i : candidates_) {
        btBroadphasePair& pair = all[i];
        auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        const bool awake0 = o0->isActive(), awake1 = o1->isActive();
        if (!awake0 && !awake1) continue;
        if (awake0) markTested(o0);
        if (awake1) markTested(o1);
        if (pair.m_algorithm && triggerBoxAlgorithm(*pair.m_algorithm)) {
            if (btPersistentManifold* m = retestTriggerBoxes(pair)) testedManifolds.push_back(m);
            continue;
        }
        defaultNearCallback(pair, *this, info);
        if (pair.m_algorithm) {
            found_.resize(0);
            pair.m_algorithm->getAllContactManifolds(found_);
            for (int j = 0; j < found_.size(); ++j) testedManifolds.push_back(found_[j]);
        }
    }
    dispatched_ = true;
}

void PairDispatcher::pickMarked(PairCache& cache, btBroadphasePair* pairs, int count) {
    const uint8_t* awake = awake_.data();
    const uint8_t mark = awakeMark_;
    const uint64_t layout = awakeLayout_;
    std::vector<uint64_t>& notes = cache.notes;
    if (notes.size() != static_cast<size_t>(count)) notes.assign(static_cast<size_t>(count), 0);   // not kept: anew
    auto noteOf = [&](const btBroadphasePair& pair) {
        return layout << 48 | entryOf(pair.m_pProxy0) << 24 | entryOf(pair.m_pProxy1);
    };
    for (int i = 0; i < count; ++i) {
        // A pair's two entries, worked out once for the table's layout.
        uint64_t packed = notes[static_cast<size_t>(i)];
        if (packed >> 48 != layout) notes[static_cast<size_t>(i)] = packed = noteOf(pairs[i]);
        if (awake[packed >> 24 & 0xFFFFFF] == mark || awake[packed & 0xFFFFFF] == mark) candidates_.push_back(i);
    }
    if (cache.checkNotes)
        for (int i = 0; i < count; ++i)
            if (notes[static_cast<size_t>(i)] != noteOf(pairs[i])) ++cache.noteMismatches;
}

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
    // A new pair goes at the end; an old one is found where it is.
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    if (getNumOverlappingPairs() > before && notes.size() == static_cast<size_t>(before)) notes.push_back(0);
    return pair;
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher* dispatcher) {
    // The last pair moves into the place of the one that goes.
    const int before = getNumOverlappingPairs();
    const btBroadphasePair* pair = findPair(proxy0, proxy1);
    const size_t place = pair ? static_cast<size_t>(pair - getOverlappingPairArrayPtr()) : 0;
    void* info = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    if (pair && getNumOverlappingPairs() == before - 1 && notes.size() == static_cast<size_t>(before)) {
        notes[place] = notes.back();
        notes.pop_back();
    }
    return info;
}


void PairDispatcher::markReleased(btPersistentManifold* manifold) {
    const_cast<btCollisionObject*>(manifold->getBody0())->setUserIndex3(round);
    const_cast<btCollisionObject*>(manifold->getBody1())->setUserIndex3(round);
    bereft.push_back(manifold->getBody0());
    bereft.push_back(manifold->getBody1());
    if (dispatched_) readAll = true;
}

void PairDispatcher::releaseManifold(btPersistentManifold* manifold) {
    markReleased(manifold);
    btCollisionDispatcher::releaseManifold(manifold);
}

void PairDispatcher::clearManifold(btPersistentManifold* manifold) {
    markReleased(manifold);
    btCollisionDispatcher::clearManifold(manifold);
}

// --- islands ----------------------------------------------------------------------

int DynamicsWorld::findRoot(int i) {
    while (parent_[static_cast<size_t>(i)] != i) {
        int& p = parent_[static_cast<size_t>(i)];
        p = parent_[static_cast<size_t>(p)];   // halve the path
        i = p;
    }
    return i;
}

void DynamicsWorld::calculateSimulationIslands() {
    ownIslands_ = m_constraints.size() == 0 && m_predictiveManifolds.size() == 0;
    islandsBuilt_ = false;
    if (!ownIslands_) {
        btDiscreteDynamicsWorld::calculateSimulationIslands();
        awakeListed_ = false;   // Bullet's pass wakes what it wakes: the passes after it look at all
        relist_ = true;         // and so does the next listing of the awake
        return;
    }
    // While every dynamic body sleeps (a shop at rest) there is nothing to
    // join: only an awake kinematic body touching one can wake it, and the
    // solve finds that among the pairs just tested.
    for (const btRigidBody* body : stepBodies()) {
        if (body->getActivationState() != ISLAND_SLEEPING && !body->isStaticOrKinematicObject()) {
            buildIslands();
            return;
        }
    }
}

void DynamicsWorld::buildIslands() {
    islandsBuilt_ = true;
    // Every dynamic body is an island of its own, its tag its place.
    islandBodies_.clear();
    parent_.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        body->setCompanionId(-1);
        if (body->isStaticOrKinematicObject()) {
            body->setIslandTag(-1);
            continue;
        }
        const int tag = static_cast<int>(islandBodies_.size());
        body->setIslandTag(tag);
        islandBodies_.push_back(body);
        parent_.push_back(tag);
    }
    // Dynamic bodies that touch join their islands (island_solve.cpp).
    joinTouching();
    root_.resize(islandBodies_.size());
    for (int i = 0; i < static_cast<int>(root_.size()); ++i) root_[static_cast<size_t>(i)] = findRoot(i);
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    if (!ownIslands_) {
        for (const DueTurn& due : dueTurns_) applyTurn(due);
        dueTurns_.clear();
        btDiscreteDynamicsWorld::solveConstraints(info);
        return;
    }
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
    if (islandsBuilt_) {
        settleIslands();
        wakeFromManifolds();
        solveAwakeIslands(info);
    } else if (wakeFromTestedManifolds()) {
        // Every island slept when they were settled, so that pass changes
        // nothing; the woken bodies' islands are solved as Bullet's would be.
        buildIslands();
        wakeFromManifolds();
        solveAwakeIslands(info);
    }
    m_constraintSolver->allSolved(info, m_debugDrawer);
}

bool DynamicsWorld::wakeFromTestedManifolds() {
    // Every dynamic body sleeps, so a contact with an awake side has a
    // kinematic, static or trigger one awake since the pair tests: its pair
    // was tested. Contacts that wake nothing need no solve (a response needs
    // a dynamic side, and it sleeps).
    if (pairDispatcher_.readAll) return true;   // no list of tested pairs: take the whole way
    bool woke = false;
    for (btPersistentManifold* m : pairDispatcher_.testedManifolds) {
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        auto wakes = [&](const btCollisionObject* by, const btCollisionObject* other) {
            if (!by->isKinematicObject() || by->getActivationState() == ISLAND_SLEEPING || !by->hasContactResponse())
                return;
            if (wake(other)) woke = true;
        };
        wakes(o0, o1);
        wakes(o1, o0);
    }
    return woke;
}

bool DynamicsWorld::wake(const btCollisionObject* other) {
    const bool wasAsleep = other->getActivationState() == ISLAND_SLEEPING;
    other->activate();
    if (!wasAsleep || other->getActivationState() == ISLAND_SLEEPING) return false;
    listWoken(const_cast<btCollisionObject*>(other));
    return !other->isStaticOrKinematicObject();
}

void DynamicsWorld::listWoken(btCollisionObject* obj) {
    btRigidBody* body = btRigidBody::upcast(obj);
    if (!body) return;
    noteWoken(body);
    if (!awakeListed_ || std::find(awake_.begin(), awake_.end(), body) != awake_.end()) return;
    awake_.push_back(body);
}

void DynamicsWorld::settleIslands() {
    // An island with a body awake keeps all of it awake; one without falls asleep.
    const size_t count = islandBodies_.size();
    islandFlag_.assign(count, 0);
    for (size_t i = 0; i < count; ++i)
        if (awakeForIslands(*islandBodies_[i])) islandFlag_[static_cast<size_t>(root_[i])] = 1;
    for (size_t i = 0; i < count; ++i) {
        btRigidBody& body = *islandBodies_[i];
        const int state = body.getActivationState();
        if (islandFlag_[static_cast<size_t>(root_[i])]) {
            if (state == ISLAND_SLEEPING) {
                body.setActivationState(WANTS_DEACTIVATION);
                body.setDeactivationTime(0);
                listWoken(&body);
            }
        } else if (state != ISLAND_SLEEPING) {
            body.setActivationState(ISLAND_SLEEPING);
        }
    }
}

void DynamicsWorld::wakeFromManifolds() {
    // Contacts with an awake side: an awake kinematic body wakes the other
    // side, and those that need a response go to their island's solve.
    islandManifolds_.clear();
    btDispatcher* dispatcher = getDispatcher();
    const int count = dispatcher->getNumManifolds();
    btPersistentManifold** manifolds = count ? dispatcher->getInternalManifoldPointer() : nullptr;
    const bool skipEmpty = getDispatchInfo().m_deterministicOverlappingPairs;
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = manifolds[i];
        if (skipEmpty && m->getNumContacts() == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (o0->getActivationState() == ISLAND_SLEEPING && o1->getActivationState() == ISLAND_SLEEPING) continue;
        if (o0->isKinematicObject() && o0->getActivationState() != ISLAND_SLEEPING && o0->hasContactResponse())
            wake(o1);
        if (o1->isKinematicObject() && o1->getActivationState() != ISLAND_SLEEPING && o1->hasContactResponse())
            wake(o0);
        if (dispatcher->needsResponse(o0, o1)) islandManifolds_.push_back(m);
    }
}

void DynamicsWorld::solveAwakeIslands(btContactSolverInfo& info) {
    // The islands with anything awake now, each with its bodies (asleep ones
    // too) and its contacts, in the order of their first bodies.
    const size_t count = islandBodies_.size();
    islandFlag_.assign(count, 0);
    for (size_t i = 0; i < count; ++i)
        if (islandBodies_[i]->isActive()) islandFlag_[static_cast<size_t>(root_[i])] = 1;
    sortKeys_.clear();
    for (size_t i = 0; i < count; ++i)
        if (islandFlag_[static_cast<size_t>(root_[i])]) sortKeys_.emplace_back(root_[i], static_cast<int>(i));
    if (sortKeys_.empty()) return;
    std::sort(sortKeys_.begin(), sortKeys_.end());
    // A contact belongs to the island of its dynamic side.
    auto islandOf = [&](const btPersistentManifold* m) {
        int tag = m->getBody0()->getIslandTag();
        if (tag < 0) tag = m->getBody1()->getIslandTag();
        return tag >= 0 && static_cast<size_t>(tag) < count ? root_[static_cast<size_t>(tag)] : -1;
    };
    // A contact without points gives no constraint, and its sides may lie in
    // two islands (islands join only where bodies touch).
    std::erase_if(islandManifolds_, [&](const btPersistentManifold* m) {
        const int island = islandOf(m);
        return island < 0 || !islandFlag_[static_cast<size_t>(island)] || m->getNumContacts() == 0;
    });
    for (const btPersistentManifold* m : islandManifolds_) {
        settleTurn(m->getBody0());
        settleTurn(m->getBody1());
    }
    std::stable_sort(islandManifolds_.begin(), islandManifolds_.end(),
                     [&](const btPersistentManifold* a, const btPersistentManifold* b) { return islandOf(a) < islandOf(b); });

    auto solveBatch = [&] {
        if (batchBodies_.empty() && batchManifolds_.empty()) return;
        m_constraintSolver->solveGroup(batchBodies_.data(), static_cast<int>(batchBodies_.size()),
                                       batchManifolds_.empty() ? nullptr : batchManifolds_.data(),
                                       static_cast<int>(batchManifolds_.size()), nullptr, 0, info, m_debugDrawer,
                                       getDispatcher());
        // A sleeping body solved with its island (woken only next step) stays
        // still, as Bullet's end of step would keep it.
        for (btCollisionObject* obj : batchBodies_)
            if (obj->getActivationState() == ISLAND_SLEEPING)
                if (btRigidBody* body = btRigidBody::upcast(obj)) {
                    body->setLinearVelocity(btVector3(0, 0, 0));
                    body->setAngularVelocity(btVector3(0, 0, 0));
                }
        batchBodies_.clear();
        batchManifolds_.clear();
    };
    batchBodies_.clear();
    batchManifolds_.clear();
    size_t next = 0, nextManifold = 0;
    while (next < sortKeys_.size()) {
        const int island = sortKeys_[next].first;
        for (; next < sortKeys_.size() && sortKeys_[next].first == island; ++next)
            batchBodies_.push_back(islandBodies_[static_cast<size_t>(sortKeys_[next].second)]);
        for (; nextManifold < islandManifolds_.size() && islandOf(islandManifolds_[nextManifold]) == island; ++nextManifold)
            batchManifolds_.push_back(islandManifolds_[nextManifold]);
        // Small islands are solved together, as Bullet's own callback does.
        if (info.m_minimumSolverBatchSize <= 1 || static_cast<int>(batchManifolds_.size()) > info.m_minimumSolverBatchSize)
            solveBatch();
    }
    solveBatch();
}

// --- sleep at the end of the step ---------------------------------------------------------

void DynamicsWorld::updateActivationState(btScalar timeStep) {
    if (gDisableDeactivation || gDeactivationTime == 0) {
        btDiscreteDynamicsWorld::updateActivationState(timeStep);   // wakes sleepers too
        relist_ = true;
        return;
    }
    // Bullet's pass, less its work on sleeping bodies: it keeps their speed
    // at zero, and the only speed a sleeping body can gain is the solver's,
    // which solveAwakeIslands takes back at once.
    for (btRigidBody* body : stepBodies()) {
        if (body->getActivationState() == ISLAND_SLEEPING) continue;
        body->updateDeactivation(timeStep);
        countStillness(*body, timeStep);
        if (body->wantsSleeping()) {
            if (body->isStaticOrKinematicObject()) {
                body->setActivationState(ISLAND_SLEEPING);
            } else {
                if (body->getActivationState() == ACTIVE_TAG) body->setActivationState(WANTS_DEACTIVATION);
                if (body->getActivationState() == ISLAND_SLEEPING) {
                    body->setAngularVelocity(btVector3(0, 0, 0));
                    body->setLinearVelocity(btVector3(0, 0, 0));
                }
            }
        } else if (body->getActivationState() != DISABLE_DEACTIVATION) {
            body->setActivationState(ACTIVE_TAG);
        }
    }
}

// --- the awake bodies of a step ---------------------------------------------------------------

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    // The step's first pass (Bullet calls it only for a step of some
    // length): it lists the bodies awake now for the passes to come.
    // Turns left due by the last step are worked out anew below for the
    // awake; a body asleep now keeps the speed it had.
    for (const DueTurn& due : dueTurns_)
        if (due.body->getActivationState() == ISLAND_SLEEPING) applyTurn(due);
    dueTurns_.clear();
    listAwake();
    awakeListed_ = true;
    // Kinematic bodies are among the non-static ones (a body switches kind
    // only out of the world). Their speed is read from their move since the
    // last step: one that did not move stands still (zero, not rounding),
    // and one that only turned about the vertical, as walkers do, turned by
    // the difference of its headings.
    const btVector3 zero(0, 0, 0);
    for (btRigidBody* body : awake_) {
        if (!body->isKinematicObject()) continue;
        if (timeStep == 0 || body->getMotionState()) {
            body->saveKinematicState(timeStep);
            continue;
        }
        const btTransform& from = body->getInterpolationWorldTransform();
        const btTransform& to = body->getWorldTransform();
        btVector3 linear = zero, angular = zero;
        if (to == from) {
            // stands still
        } else if (btScalar sinTurn = 0, cosTurn = 0; turnAboutVertical(from.getBasis(), to.getBasis(), sinTurn, cosTurn)) {
            linear = (to.getOrigin() - from.getOrigin()) / timeStep;
            const btScalar still = body->getLinearSleepingThreshold();
            if (!(linear.length2() < still * still)) {
                // Moving faster than it could fall asleep: only a contact's
                // solve or a question reads its turning speed, worked out then.
                dueTurns_.push_back({body, sinTurn, cosTurn, timeStep});
                body->setLinearVelocity(linear);
                body->setInterpolationLinearVelocity(linear);
                body->setInterpolationWorldTransform(to);
                continue;
            }
            angular = btVector3(0, std::atan2(sinTurn, cosTurn) / timeStep, 0);
        } else {
            body->saveKinematicState(timeStep);
            continue;
        }
        body->setLinearVelocity(linear);
        body->setAngularVelocity(angular);
        body->setInterpolationLinearVelocity(linear);
        body->setInterpolationAngularVelocity(angular);
        body->setInterpolationWorldTransform(to);
    }
}

void DynamicsWorld::listAwake() {
    // A shop's sleeping goods are not read: a body sleeps until something
    // wakes it, and every wake lists it (the step's own in listWoken, the
    // sync's through activate()). Those found asleep again drop off.
    auto asleep = [](const std::pair<int, btRigidBody*>& e) { return e.second->getActivationState() == ISLAND_SLEEPING; };
    if (relist_) {
        listed_.clear();
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) listed_.emplace_back(i, m_nonStaticRigidBodies[i]);
        woken_.clear();
        relist_ = placesMoved_ = false;
    }
    const bool reorder = placesMoved_ || !woken_.empty();
    if (placesMoved_) {
        for (auto& [place, body] : listed_) place = placeOf_.at(body);
        placesMoved_ = false;
    }
    for (btRigidBody* body : woken_)
        if (auto at = placeOf_.find(body); at != placeOf_.end()) listed_.emplace_back(at->second, body);
    woken_.clear();
    if (reorder) {
        std::sort(listed_.begin(), listed_.end());
        listed_.erase(std::unique(listed_.begin(), listed_.end()), listed_.end());
    }
    std::erase_if(listed_, asleep);
    awake_.clear();
    for (const auto& entry : listed_) awake_.push_back(entry.second);
    if (checkAwake) {
        size_t matched = 0;
        bool same = true;
        for (int i = 0; i < m_nonStaticRigidBodies.size() && same; ++i) {
            if (m_nonStaticRigidBodies[i]->getActivationState() == ISLAND_SLEEPING) continue;
            same = matched < awake_.size() && awake_[matched] == m_nonStaticRigidBodies[i];
            ++matched;
        }
        if (!same || matched != awake_.size()) ++awakeMismatches;
    }
}

void DynamicsWorld::applyTurn(const DueTurn& due) {
    const btVector3 angular(0, std::atan2(due.sinTurn, due.cosTurn) / due.timeStep, 0);
    due.body->setAngularVelocity(angular);
    due.body->setInterpolationAngularVelocity(angular);
}

void DynamicsWorld::settleTurn(const btCollisionObject* obj) {
    if (dueTurns_.empty() || !obj->isKinematicObject()) return;
    auto due = std::find_if(dueTurns_.begin(), dueTurns_.end(), [&](const DueTurn& d) { return d.body == obj; });
    if (due == dueTurns_.end()) return;
    applyTurn(*due);
    *due = dueTurns_.back();
    dueTurns_.pop_back();
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    std::erase_if(dueTurns_, [&](const DueTurn& d) { return d.body == body; });
    if (body->isStaticObject()) forgetOther(body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
    forgetPlace(body);
}

void DynamicsWorld::addRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::addRigidBody(body);
    if (body->isStaticObject()) listOther(body);
    notePlace(body);
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    if (body->isStaticObject()) listOther(body);
    notePlace(body);
}

void DynamicsWorld::notePlace(btRigidBody* body) {
    // Bullet appends a non-static body to its list; it may come in awake.
    const int count = m_nonStaticRigidBodies.size();
    if (count == 0 || m_nonStaticRigidBodies[count - 1] != body) return;
    placeOf_[body] = count - 1;
    woken_.push_back(body);
}

void DynamicsWorld::forgetPlace(btRigidBody* body) {
    // Bullet takes a body out of its list by moving the last one into its place.
    const auto at = placeOf_.find(body);
    if (at == placeOf_.end()) return;
    const int place = at->second;
    placeOf_.erase(at);
    if (place < m_nonStaticRigidBodies.size()) {
        placeOf_[m_nonStaticRigidBodies[place]] = place;
        placesMoved_ = true;
    }
    std::erase_if(listed_, [&](const std::pair<int, btRigidBody*>& e) { return e.second == body; });
    std::erase(woken_, body);
    std::erase(awake_, body);
}

void DynamicsWorld::addCollisionObject(btCollisionObject* obj, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(obj, group, mask);
    if (!btRigidBody::upcast(obj)) listOther(obj);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* obj) {
    if (!btRigidBody::upcast(obj)) forgetOther(obj);
    btDiscreteDynamicsWorld::removeCollisionObject(obj);
}

void DynamicsWorld::listOther(btCollisionObject* obj) {
    // A static object's kind changes only out of the world.
    std::vector<btCollisionObject*>& list = obj->isStaticObject() ? staticObjects_ : otherObjects_;
    if (std::find(list.begin(), list.end(), obj) == list.end()) list.push_back(obj);
}

void DynamicsWorld::forgetOther(btCollisionObject* obj) {
    for (std::vector<btCollisionObject*>* list : {&otherObjects_, &staticObjects_})
        if (auto at = std::find(list->begin(), list->end(), obj); at != list->end()) {
            *at = list->back();
            list->pop_back();
        }
}

void DynamicsWorld::performDiscreteCollisionDetection() {
    // The step's bodies hold every non-static one awake now (nothing wakes
    // between their listing and the tests).
    pairDispatcher_.markAwakeFrom(getNumCollisionObjects());
    for (btRigidBody* body : stepBodies())
        if (body->isActive() && body->getBroadphaseHandle()) pairDispatcher_.markAwake(body->getBroadphaseHandle());
    for (const btCollisionObject* obj : otherObjects_)
        if (obj->isActive() && obj->getBroadphaseHandle()) pairDispatcher_.markAwake(obj->getBroadphaseHandle());
    if (checkAwake)
        for (const btCollisionObject* obj : staticObjects_)
            if (obj->isActive()) ++awakeMismatches;
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
}

std::span<btRigidBody* const> DynamicsWorld::awakeOrAll(bool listed) const {
    if (listed) return {awake_.data(), awake_.size()};
    const int count = m_nonStaticRigidBodies.size();
    return {count ? &m_nonStaticRigidBodies[0] : nullptr, static_cast<size_t>(count)};
}

std::span<btRigidBody* const> DynamicsWorld::stepBodies() { return awakeOrAll(awakeListed_); }

void DynamicsWorld::applyGravity() {
    for (btRigidBody* body : stepBodies())
        if (body->isActive()) body->applyGravity();
}

void DynamicsWorld::createPredictiveContacts(btScalar timeStep) {
    // Only awake dynamic bodies are looked at (the rest only have their hit
    // fraction set, which nothing but their own sweep reads).
    releasePredictiveContacts();
    const auto bodies = stepBodies();
    if (!bodies.empty())
        createPredictiveContactsInternal(const_cast<btRigidBody**>(bodies.data()), static_cast<int>(bodies.size()), timeStep);
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    if (m_applySpeculativeContactRestitution) {
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
        return;
    }
    const auto bodies = stepBodies();
    if (!bodies.empty())
        integrateTransformsInternal(const_cast<btRigidBody**>(bodies.data()), static_cast<int>(bodies.size()), timeStep);
}

void DynamicsWorld::synchronizeMotionStates() {
    if (m_synchronizeAllMotionStates) {
        btDiscreteDynamicsWorld::synchronizeMotionStates();
        return;
    }
    for (btRigidBody* body : stepBodies())
        if (body->isActive()) synchronizeSingleMotionState(body);
}

void DynamicsWorld::clearForces() {
    // The step's last pass. A sleeping body holds no force: pushes wake it,
    // gravity goes only to awake ones.
    for (btRigidBody* body : stepBodies()) body->clearForces();
    lastListed_ = awakeListed_;
    awakeListed_ = false;
}

std::span<btRigidBody* const> DynamicsWorld::lastStepBodies() const { return awakeOrAll(lastListed_); }

} // namespace eng::physics

namespace eng {

void PhysicsWorld::checkAwakeBodies(bool on) { impl_->world.checkAwake = on; }
int64_t PhysicsWorld::awakeBodyMismatches() const { return impl_->world.awakeMismatches; }

} // namespace eng
