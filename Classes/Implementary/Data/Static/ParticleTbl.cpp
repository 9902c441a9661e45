/*
 * Reads particle rows and finds them by id.
 */
#include "Classes/Implementary/Data/Static/ParticleTbl.h"

#include "Engine/Base/Log.h"

void Particle::Read(RowReader& row) {
  set_name(row.Text("Name"));
  set_res_file(row.Text("ResFilePath"));
}

ParticleTbl& ParticleTbl::SharedParticalTbl() {
  static ParticleTbl table;
  return table;
}

const Particle* ParticleTbl::particle(int id) const {
  // The answer is not used, so the lookup runs even for 0.
  engine::Verify(id != 0);
  return Find(id);
}
