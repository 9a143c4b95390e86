// The four screens of the main menu.
#pragma once

namespace mirl34 {

void HeatingGraph();  // key 1
void RaisedGraph();   // key 2
void ActualFlow();    // key 3
void CutoffSaving();  // key 4

}  // namespace mirl34
