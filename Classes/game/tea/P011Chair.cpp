/*
 * Undoes both halves of the link between chair and guest.
 */
#include "game/tea/P011Chair.h"

#include "game/tea/P011Chara.h"

namespace vellora {

void P011Chair::clearChara() {
    if (m_chara)
        m_chara->setChair(nullptr);
    m_chara = nullptr;
}

} // namespace vellora
