#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/ui/Image.h"
#include "game/presentation/popups/Notification.h"

namespace mm::game {

// The notification of a run's end: particles and the snap or the time-out picture. It always
// animates its closing, also when stopped.
class GameOver : public Notification {
public:
    void SetParticle(ParticleSystem* particle) { _particle = particle; }
    void SetSnap(Image* snap) { _snap = snap; }
    void SetTimeout(Image* timeout) { _timeout = timeout; }

    // Shown for `showForSeconds` of real time.
    FrameTask ShowSnap(float showForSeconds);
    FrameTask ShowSnap(FrameTask showCondition);
    FrameTask ShowTimeout(float showForSeconds);
    FrameTask ShowTimeout(FrameTask showCondition);

protected:
    void Open(bool animate) override;
    void Close(bool animate) override;

private:
    static FrameTask ShowPicture(Ref<GameOver> notification, bool snap, FrameTask showCondition);

    Ref<ParticleSystem> _particle;
    Ref<Image> _snap;
    Ref<Image> _timeout;
};

}  // namespace mm::game
