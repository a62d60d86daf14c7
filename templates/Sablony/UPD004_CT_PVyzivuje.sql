-- Table PVyzivuje of the payroll folder.
CREATE TABLE PVyzivuje (
  ID VARCHAR(38),
  IDPomery VARCHAR(38),
  IDPodani VARCHAR(38),
  A441 VARCHAR(50),
  A442 VARCHAR(50),
  A443 DATE,
  A444 VARCHAR(20),
  A445 VARCHAR(50),
  PRIMARY KEY (ID)
);
CREATE INDEX By_IDPodani ON PVyzivuje (IDPodani);
CREATE INDEX By_IDPomery ON PVyzivuje (IDPomery);
