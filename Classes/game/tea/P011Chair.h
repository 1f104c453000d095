#pragma once

#include "engine/core/Object.h"

namespace vellora {

class Node;
class P011Chara;
class P011Deco;
class QVSprite;

/// The chairs from the left; the numbers also index the cups.
enum P011ChairNo { kLeftChair, kMiddleChair, kRightChair, kChairCount };

/// A place at the tea table. It remembers being served, whoever sits on it later. It owns nothing that it points at.
class P011Chair : public Object {
public:
    static P011Chair* create(P011ChairNo chairNo, QVSprite* sprite, Node* colArea, P011Chara* chara, bool charaFixed) {
        return autoNew<P011Chair>(chairNo, sprite, colArea, chara, charaFixed);
    }
    P011Chair(P011ChairNo chairNo, QVSprite* sprite, Node* colArea, P011Chara* chara, bool charaFixed)
        : m_chairNo(chairNo), m_chara(chara), m_charaFixed(charaFixed), m_sprite(sprite), m_colArea(colArea) {}

    bool isOccupied() const { return m_chara != nullptr; }
    /// Parts the chair and whoever sits on it.
    void clearChara();

    P011ChairNo getChairNo() const { return m_chairNo; }
    void setChairNo(P011ChairNo chairNo) { m_chairNo = chairNo; }
    P011Chara* getChara() const { return m_chara; }
    void setChara(P011Chara* chara) { m_chara = chara; }
    /// Whether its character keeps it for the whole party.
    bool getCharaFixed() const { return m_charaFixed; }
    void setCharaFixed(bool fixed) { m_charaFixed = fixed; }
    QVSprite* getSprite() const { return m_sprite; }
    void setSprite(QVSprite* sprite) { m_sprite = sprite; }
    /// Where guests and covers are dropped.
    Node* getColArea() const { return m_colArea; }
    void setColArea(Node* area) { m_colArea = area; }
    bool getEated() const { return m_eated; }
    void setEated(bool eated) { m_eated = eated; }
    bool getDrunk() const { return m_drunk; }
    void setDrunk(bool drunk) { m_drunk = drunk; }
    /// The cover that it wears.
    P011Deco* getDeco() const { return m_deco; }
    void setDeco(P011Deco* deco) { m_deco = deco; }

private:
    P011ChairNo m_chairNo;
    P011Chara* m_chara;
    bool m_charaFixed;
    QVSprite* m_sprite;
    Node* m_colArea;
    bool m_eated = false;
    bool m_drunk = false;
    P011Deco* m_deco = nullptr;
};

} // namespace vellora
