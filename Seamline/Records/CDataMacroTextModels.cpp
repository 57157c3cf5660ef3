// The text model of a standard seam filled from the held record.
#include "CDataMacro.h"
#include "CTextOboznSvHov.h"
#include "RecordTextFields.h"

void CDataMacro::GetParamStdHov(CTextOboznSvHov* pText) {
  if (!pText) return;
  const ParGost& gost = stParMacro_.unOb.stParGost;
  CTextOboznSvHov& text = *pText;
  text.Init();
  text.m_sStandart = FieldText(gost.wsStandart);
  text.m_sTip = FieldText(gost.wsTip);
  text.m_sSposob = FieldText(gost.wsSposob);
  text.m_sParam = FieldText(gost.wsParam);
  text.m_sParamObor = FieldText(gost.wsParamObor);
  text.m_sParamDop = FieldText(gost.wsParamDop);
  text.m_sLhov = FieldText(gost.wsLhov);
  text.m_sHag = FieldText(gost.wsHag);
  text.m_sOverlap = FieldText(gost.wsOverlap);
  text.m_sDepth = FieldText(gost.wsDepth);
  text.m_CDopZnHer.m_sHerohUp = FieldText(gost.wsHerohUp);
  text.m_CDopZnHer.m_sHerohDown = FieldText(gost.wsHerohDown);
  text.m_CDopZnHer.m_sKatkontr = FieldText(gost.wsKatkontr);
  text.m_CDopZnHer.m_iTypeZnHerohUp = stParMacro_.iTypeZnHerhUp;
  text.m_CDopZnHer.m_iTypeZnHerohDown = stParMacro_.iTypeZnHerhDown;
  text.m_sSuffiks = FieldText(gost.wsSuffiks);
  text.m_lTypeParam = gost.lTypeParam;
  text.m_iSelectStr = gost.iSelectStr;
  text.m_iIndexMaterial = gost.iIndexMaterial;
  text.m_iDopDetal = gost.iDopDetal;
  text.m_iTypeSkos = gost.iTypeSkos;
  text.m_iTypeSvz = gost.iTypeSvz;
  text.m_sMaterial = FieldText(gost.wsMaterial);
  text.m_sImeFrw = FieldText(gost.wsImeFrw);
  text.m_ssSvz = FieldText(gost.wssSvz);
  text.m_ssSvz1 = FieldText(gost.wssSvz1);
  text.m_ssSvz3 = FieldText(gost.wssSvz3);
  text.m_sSsSvz = FieldText(gost.wsSsSvz);
  text.stPTV_ = gost.stPTV;
  text.m_sZnParam = FieldText(stParMacro_.wsStrZnParam);
  if (piSummHov_) *piSummHov_ = gost.iSummHov;
  if (piNumHov_) *piNumHov_ = gost.iNumHov;
}
