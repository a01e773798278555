// LookUp(reference): shows the reference ("genèse 1:1") that the TMN link of the French
// parallel page passes, at the foot of the page and in the page title.
function LookUp(reference) {
  var note = document.getElementById('lookup');
  if (!note) {
    note = document.createElement('div');
    note.id = 'lookup';
    document.body.appendChild(note);
  }
  note.textContent = 'La Traduction du Monde Nouveau : ' + reference;
  document.title = 'TMN ' + reference;
}
