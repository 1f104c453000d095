#pragma once

#include "framework/layout/QVLayerJson1x.h"

namespace vellora {

class ProgressNode;

/// A number of stars, 0 to 3.
using ProgressStar = int;

/// The bar that a game fills while the player works. Its three stars light at 33, 66 and 99 per cent.
class ProgressBar : public QVLayerJson1x {
public:
    /// Null when the layout cannot be built.
    static ProgressBar* create(const std::string& file);
    bool initFromJsonFile(const std::string& file) override;

    /// Shows the fill; without this only the frame and the stars show.
    void setProgressVisible();
    /// Adds to the percentage that shows now, even halfway through an animation; 99 becomes 100.
    void addProgress(float percent);
    /// Raises the bar to a number of stars, with a sound and a sparkle; never lowers it.
    void setProgressStarNum(ProgressStar stars);

    ProgressStar getStarNum() const { return m_starNum; }
    /// The percentage that shows now.
    float getPercentage() const;
    bool isCompleted() const;
    ProgressNode* getFillBar() const { return m_fillBar; }

private:
    void updateProgress(float delta);
    void resetProgressStar(float percent);
    void loadStarSpriteTexture(const std::string& name, bool lit);
    void creatParticleFromStar(ProgressStar reached);
    void creatParticleFromKey(const std::string& name);

    ProgressNode* m_fillBar = nullptr;
    ProgressStar m_starNum = 0;
};

} // namespace vellora
