#pragma once

#include "framework/touch/QVBase.h"

namespace vellora {

class QVScrollItem;
using QVScrollItems = std::vector<Handle<QVScrollItem>>;

/// One entry of a scroll list: a node, which it holds, and the room that it takes in the list's unscaled units.
class QVScrollItem : public Object {
public:
    /// Null without content.
    static QVScrollItem* create(QVBase* content, float width, float height);
    /// An item for each picture that can be loaded, as large as the scaled picture.
    static QVScrollItems create(const std::vector<std::string>& files, float x, float y, float scale);

    QVScrollItem(QVBase& content, Size size) : m_content(&content), m_node(content.nodeInstance()), m_size(size) {}

    QVBase* getContentBase() const { return m_content; }
    Node* getContentNode() const { return m_node; }
    float getWidth() const { return m_size.width; }
    float getHeight() const { return m_size.height; }
    Size getSize() const { return m_size; }

private:
    QVBase* m_content;
    Handle<Node> m_node;
    Size m_size;
};

} // namespace vellora
