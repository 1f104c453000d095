#pragma once

#include "framework/nodes/QVLayer.h"
#include "framework/skeleton/QVSkeletonAnimation.h"

namespace vellora {

/// A character of the model table: a layer of the design size, placed by its centre, where the skeleton stands.
class ModelBase : public QVLayer {
public:
    /// Builds the skeleton of the model's row; false when the row or its files are missing.
    bool init() override;

    /// Null until `init` has succeeded.
    QVSkeletonAnimation* getSkeleton() const { return m_skeleton; }
    /// 1 is the princess, 2 and 3 the princes, 4 to 6 the ladies, 7 the dog and 8 the cat.
    int getModelNo() const { return m_modelNo; }
    /// Replaces what the track plays.
    skeleton::TrackEntry* playAnimation(const std::string& clip, bool loop = false, int track = 0);

protected:
    virtual void onCompletedListener(int /*track*/, int /*loopCount*/) {}
    virtual void onClickSkeleton(Node*, QVTouchEvent*) {}
    /// Loops the idle clip, if the character was asked to.
    void playIdleIfWanted();

    int m_modelNo = -1;
    int m_kind = 0; ///< As in the model table.
    QVSkeletonAnimation* m_skeleton = nullptr;
    bool m_playIdle = true;
};

} // namespace vellora
