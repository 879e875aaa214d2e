#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

/// Takes a traveller in, and has the portal of its own kind that listens on its channel let it out.
class Portal : public Component {
public:
    static void Describe(Schema<Portal>& schema);

    /// The traveller has left the exit area, and may be taken in again.
    void RemoveIgnore(const Object& object);

protected:
    struct Passage {
        Ref<Portal> sender;
        Ref<Object> traveller;
        Vec2 velocity;
    };
    /// The flag is set by the portal that receives the traveller, so that only the first one does.
    using Channel = Event<const Passage&, bool&>;

    explicit Portal(Channel& trigger) : m_trigger(trigger) {}

    void OnTriggerEnter(Collider& other) override;
    /// The traveller is neither ignored nor coming out.
    bool Takes(const Object& object) const;
    virtual void Receive(const Passage& passage) = 0;
    /// Grows the traveller back at the exit, with its speed turned along the exit's direction.
    void LetOut(const Passage& passage, float delay);

private:
    void OnStart() override;
    void OnPassage(const Passage& passage, bool& received);
    void OnGrown(const Passage& passage);

    Channel& m_trigger;
    std::string m_privateKey = "PRIVATE_KEY";  ///< The channel that it lets out on
    std::string m_publicKey = "PUBLIC_KEY";    ///< The channel that it sends on
    Ref<Object> m_showPoint;
    Ref<Object> m_startShowPoint;
    Ref<Collider> m_safeZone;
    std::vector<Ref<Object>> m_ignoreObj;
    std::vector<Ref<Object>> m_growingObj;
};

/// Moves the hero, boxes and rollers at once.
class ObjectTeleport final : public Portal {
public:
    ObjectTeleport() : Portal(s_trigger) {}

private:
    void OnTriggerEnter(Collider& other) override;
    void Receive(const Passage& passage) override { LetOut(passage, 0); }

    static inline Channel s_trigger;
};

/// Takes the hero to the next wave of a challenge, behind a mask. One that has let the hero out is shut for good.
class ObjectTransferPort final : public Portal {
public:
    ObjectTransferPort() : Portal(s_trigger) {}

private:
    void OnTriggerEnter(Collider& other) override;
    void Receive(const Passage& passage) override;
    Routine WaitTransferPort(Passage passage);

    static inline Channel s_trigger;

    bool m_opened = false;
};

/// A portal's exit area.
class PortalChild : public Component {
public:
    static void Describe(Schema<PortalChild>& schema);

private:
    void OnTriggerExit(Collider& other) override;

    Ref<Portal> m_teleport;
};

class ObjectTeleportChild final : public PortalChild {};
class ObjectTransferPortChild final : public PortalChild {};

}  // namespace stone
