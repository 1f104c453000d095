#pragma once

#include "common/menus/LockCategory.h"
#include "engine/core/Object.h"

#include <string>

namespace vellora {

class QVSprite;

enum class P011DecoType { ChairCover, Tablecloth, TableDecoration };

/// One item of the tea party's decoration list. Its sprites belong to the layout.
class P011Deco : public Object {
public:
    static P011Deco* create(std::string name, P011DecoType type, QVSprite* content, QVSprite* light,
                            LockStatus lockStatus) {
        return autoNew<P011Deco>(std::move(name), type, content, light, lockStatus);
    }
    P011Deco(std::string name, P011DecoType type, QVSprite* content, QVSprite* light, LockStatus lockStatus)
        : m_name(std::move(name)), m_type(type), m_content(content), m_light(light), m_lockStatus(lockStatus) {}

    /// The stem of its picture's file.
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    P011DecoType getType() const { return m_type; }
    void setType(P011DecoType type) { m_type = type; }
    /// Its picture in the list.
    QVSprite* getContent() const { return m_content; }
    void setContent(QVSprite* content) { m_content = content; }
    /// The marker that shows in the list while it is in use.
    QVSprite* getLight() const { return m_light; }
    void setLight(QVSprite* light) { m_light = light; }
    LockStatus getLockStatus() const { return m_lockStatus; }
    void setLockStatus(LockStatus status) { m_lockStatus = status; }

private:
    std::string m_name;
    P011DecoType m_type;
    QVSprite* m_content;
    QVSprite* m_light;
    LockStatus m_lockStatus;
};

} // namespace vellora
