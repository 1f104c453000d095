/*
 * Wraps nodes as scroll list entries, either one node with a given size or a sprite per picture
 * file.
 */
#include "framework/widgets/QVScrollItem.h"

#include "framework/nodes/QVSprite.h"

namespace vellora {

QVScrollItem* QVScrollItem::create(QVBase* content, float width, float height) {
    return content ? autoNew<QVScrollItem>(*content, Size(width, height)) : nullptr;
}

QVScrollItems QVScrollItem::create(const std::vector<std::string>& files, float x, float y, float scale) {
    QVScrollItems items;
    for (const std::string& file : files) {
        QVSprite* sprite = QVSprite::create(file);
        if (!sprite)
            continue;
        // Counting items rather than files keeps the tags consecutive when a picture is skipped.
        sprite->setTag(static_cast<int>(items.size()));
        sprite->setPosition(x, y);
        sprite->setScale(scale);
        // The scale is already set here, so the size includes it.
        items.emplace_back(autoNew<QVScrollItem>(*sprite, sprite->getContentScaleSize()));
    }
    return items;
}

} // namespace vellora
